#pragma once

// own
#include "gamestate.h"
#include "leadersfile.h"
#include "picturestore.h"

class TForm1;
class TForm2;
class TForm3;
class TForm4;
class TForm5;

// The running program: the shared game state and leaders table, the store of the pictures its
// windows show, and its five windows, each created once, hidden, in the order main window,
// leaders, name entry, options, About. The main window deals the first game while it is
// created, before any other window exists.
class Program
{
public:
    Program();
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    GameState Game;
    TLeadersRecord LeadersRecord {};
    PictureStore Pictures;

    TForm1* Form1 = nullptr;
    TForm3* Form3 = nullptr;
    TForm2* Form2 = nullptr;
    TForm4* Form4 = nullptr;
    TForm5* Form5 = nullptr;
};

// Gives the application the program's style, name and window icon: call it once the
// QApplication exists and before the Program is created, wherever the program is started.
void PrepareApplication();
