#pragma once

// own
#include "bevelpanel.h"
#include "gamestate.h"
#include "image.h"
#include "leadersfile.h"
#include "tform.h"

// Std
#include <array>

class QAction;
class QLabel;
class QMenu;
class QMenuBar;

// The picture inside a tile. It knows what it shows, for screen readers, and draws the
// keyboard's focus frame over the edge of the picture.
class TTileImage : public TImage, public ITile
{
    Q_OBJECT

public:
    using TImage::TImage;
    void LoadPicture(const QString& fileName) override;
    void Update() override { repaint(); }

    // What the tile shows: 0 its back, a face number, or -1 before its first picture.
    int ShownFace() const { return m_shownFace; }
    // The folder of the picture shown, with a trailing separator.
    QString ShownSetDir() const { return m_shownSetDir; }

    // The widths of the focus frame's dark outer and light inner lines.
    static constexpr int FocusFrameDark = 2;
    static constexpr int FocusFrameLight = 1;
    bool FocusFrame() const { return m_focusFrame; }
    void SetFocusFrame(bool shown);

signals:
    void PictureChanged();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_shownFace = -1;
    QString m_shownSetDir;
    bool m_focusFrame = false;
};

// A tile's grey frame, which the hint colours blue.
class TTilePanel : public TBevelPanel, public IPanel
{
    Q_OBJECT

public:
    TTilePanel(QWidget* parent, int cell);
    void SetColor(PanelColor color) override;
    const int Cell;
};

class TBoardAccessibility;
class TBoardKeys;

// The main window: the board of 36 tiles, the score and the menu. Closing it ends the program.
// It is the rules' view of the board (the score display and the "Show!" command); they reach the
// system, the dialogs and the leaders table through the ports it is given.
class TForm1 : public TForm, public IBoardView
{
    Q_OBJECT

public:
    // The start-up load waits for another copy of the game that holds the table through
    // leadersWait, when given.
    TForm1(TWindowServices& services, GameState& game, TLeadersRecord& leadersRecord,
        ISystem& system, IDialogs& dialogs, ILeaders& leaders, PictureStore& pictures,
        ILeadersWait* leadersWait = nullptr);
    ~TForm1() override;
    TForm1(const TForm1&) = delete;
    TForm1& operator=(const TForm1&) = delete;

    // The secondary windows, created after this one: leaders, name entry, options, About.
    TForm* Form2 = nullptr;
    TForm* Form3 = nullptr;
    TForm* Form4 = nullptr;
    TForm* Form5 = nullptr;

    TBevelPanel* Panel1 = nullptr;
    QMenuBar* MainMenu1 = nullptr;
    QMenu* Game1 = nullptr;
    QAction* Options1 = nullptr;
    QMenu* Help1 = nullptr;
    QAction* new1 = nullptr;
    std::array<TTilePanel*, CellCount> p {};
    std::array<TTileImage*, CellCount> Image {};
    QAction* N1 = nullptr;
    QAction* ExitF101 = nullptr;
    QAction* Leads1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QAction* About1 = nullptr;
    QAction* N2 = nullptr;
    QAction* Showmeplease1 = nullptr;

    // Keyboard play on the board and the board's names for screen readers.
    TBoardKeys* BoardKeys = nullptr;
    TBoardAccessibility* BoardAccessibility = nullptr;

    void new1Click();
    void ExitF101Click();
    void ImageClick(int cell);
    void Leads1Click();
    void About1Click();
    void Options1Click();
    void Showmeplease1Click();

    // The ports of the game on this board, for the windows that play it too.
    GamePorts Ports() { return { *this, m_system, m_dialogs, m_leaders }; }

    // IBoardView
    void SetScoreCaption(const QString& caption) override;
    void SetHintEnabled(bool enabled) override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void CreateMenu();
    void CreateBoard();
    void FormCreate();

    GameState& m_game;
    TLeadersRecord& m_leadersRecord;
    ISystem& m_system;
    IDialogs& m_dialogs;
    ILeaders& m_leaders;
    PictureStore& m_pictures;
    ILeadersWait* m_leadersWait;
};
