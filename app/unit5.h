#pragma once

// own
#include "gamestate.h"
#include "tform.h"

class QGroupBox;
class QLabel;
class QPushButton;

// The About box: the program's name and version and a mail link to its maker. While it is open
// the game is locked; OK or the title bar's close button hides it and frees the game again.
class TForm5 : public TForm
{
    Q_OBJECT

public:
    TForm5(TWindowServices& services, QWidget* owner, GameState& game, ISystem& system);

    TContent<QGroupBox*> GroupBox1 { this };
    TContent<QLabel*> Label1 { this };
    TContent<QPushButton*> Button1 { this };
    TContent<QWidget*> Image1 { this };
    TContent<QLabel*> Label4 { this };

    void Button1Click();
    // Hands the address the label shows to the desktop, which starts a new mail to it; the box
    // stays open.
    void Label4Click();

protected:
    void BuildContents() override;
    void FormShow() override;
    void FormHide() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    GameState& m_game;
    ISystem& m_system;
    bool m_label4Pressed = false;
};
