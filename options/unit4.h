#pragma once

// own
#include "bevelpanel.h"
#include "gamestate.h"
#include "image.h"
#include "rxslider.h"
#include "setfolders.h"
#include "system.h"
#include "tform.h"

// Qt
#include <QString>
#include <QWidget>

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QTimer;

// The options window: the choice of picture set, with an animated preview of its pictures, and
// of the mismatch delay. While it is open the game is locked; OK closes it, and a new game is
// dealt then if the set or the delay was changed meanwhile, even back to what it was. Which set is
// current, the preview's step and the deal after a change are rules of the game (optionsrules.h).
class TForm4 : public TForm, private IPreview
{
    Q_OBJECT

public:
    // gfxDir is the folder that holds the picture sets, without a trailing separator;
    // ownSetsDir the player's own sets, listed after them.
    TForm4(TWindowServices& services, TForm* owner, GameState& game, const GamePorts& ports,
        PictureStore& pictures,
        const QString& gfxDir = ExeDir() + QStringLiteral("Gfx"),
        const QString& ownSetsDir = OwnSetsDir());

    TContent<QGroupBox*> GroupBox1 { this };
    TContent<QComboBox*> ComboBox1 { this };
    TContent<TBevelPanel*> Panel1 { this };
    TContent<TImage*> Image1 { this };
    TContent<QLabel*> Label1 { this };
    TContent<QLabel*> Label2 { this };
    TContent<QLabel*> Label3 { this };
    TContent<TRxSlider*> RxSlider1 { this };
    TContent<QPushButton*> Button1 { this };
    TContent<QTimer*> Timer1 { this };

    // True once the set or the delay changed since the window was last opened.
    bool SettingsChanged = false;

    // The preview's clock is enabled while the window is open; it ticks only while its
    // interval is above 0.
    bool Timer1Enabled() const { return m_timer1Enabled; }

    void ComboBox1Change();
    void RxSlider1Change();
    void Timer1Timer();
    void Button1Click();

protected:
    void BuildContents() override;
    void FormShow() override;
    void FormHide() override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void FormCreate();
    void ListPictureSets();
    void SetTimer1Enabled(bool enabled);
    void SetTimer1Interval(int interval);
    void SetPictureSet(const QString& name);

    // IPreview
    void LoadPicture(const QString& fileName) override;
    void SetPanelCaption(const QString& caption) override;

    TForm& m_mainWindow;
    GameState& m_game;
    GamePorts m_ports;
    PictureStore& m_pictures;
    QString m_gfxDir;
    QString m_ownSetsDir;
    bool m_timer1Enabled = true;
};
