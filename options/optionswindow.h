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
class TOptionsWindow : public TForm, private IPreview
{
    Q_OBJECT

public:
    // gfxDir is the folder that holds the picture sets, without a trailing separator;
    // ownSetsDir the player's own sets, listed after them.
    TOptionsWindow(TWindowServices& services, TForm* owner, GameState& game, const GamePorts& ports,
        PictureStore& pictures, const QString& gfxDir = ExeDir() + QStringLiteral("Gfx"),
        const QString& ownSetsDir = OwnSetsDir());

    // How the window shows a delay, and screen readers say it: "500 ms".
    static QString DelayText(int delay);

    // True once the set or the delay changed since the window was last opened.
    bool SettingsChanged = false;

    // The preview's clock is enabled while the window is open; it ticks only while its
    // interval is above 0.
    bool PreviewTimerEnabled() const { return m_previewTimerEnabled; }

    void SetListChange();
    void DelaySliderChange();
    void PreviewTimerTick();
    void OkClick();

signals:
    // The player chose the set whose folder is named name.
    void SetChosen(const QString& name);

protected:
    void BuildContents() override;
    void FormShow() override;
    void FormHide() override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormCreate();
    void ListPictureSets();
    void SetPreviewTimerEnabled(bool enabled);
    void SetPreviewTimerInterval(int interval);
    // Chooses the set of the list's entry at index, none for -1.
    void SetPictureSet(int index);
    // The name the player sees for the set in setDir, whose folder is named folderName.
    QString ShownName(const QString& setDir, const QString& folderName) const;

    // IPreview
    void LoadPicture(const QString& fileName) override;
    void SetPanelCaption(const QString& caption) override;

    GameState& m_game;
    GamePorts m_ports;
    PictureStore& m_pictures;
    QString m_gfxDir;
    QString m_ownSetsDir;
    // The sets the list shows, in its order.
    QList<TPictureSetEntry> m_listed;
    bool m_previewTimerEnabled = true;
    // The faces of the set in SetDir m_partnersOf that have a partner picture, for the preview.
    QString m_partnersOf;
    QList<int> m_partners;
    // The controls, each made with its objectName: the name without "m_". What screen readers
    // read of them is given where the window is named for them.
    friend void NameOptionsWindow(TOptionsWindow& form);
    TContent<QGroupBox*> m_setGroup { this };
    TContent<QComboBox*> m_setList { this };
    TContent<TBevelPanel*> m_previewPanel { this };
    TContent<TImage*> m_previewImage { this };
    TContent<QLabel*> m_setNameLabel { this };
    TContent<QLabel*> m_delayCaption { this };
    TContent<QLabel*> m_delayValue { this };
    TContent<TRxSlider*> m_delaySlider { this };
    TContent<QPushButton*> m_okButton { this };
    TContent<QTimer*> m_previewTimer { this };
};
