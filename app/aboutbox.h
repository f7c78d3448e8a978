#pragma once

// own
#include "gamestate.h"
#include "tform.h"

// Qt
#include <QLabel>

class QGroupBox;
class QPushButton;

// The mail link: a label of a class of its own, which screen readers are served as a link.
class TMailLink : public QLabel
{
    Q_OBJECT

public:
    using QLabel::QLabel;
};

// The About box: the program's name and version and a mail link to its maker. While it is open
// the game is locked; OK or the title bar's close button hides it and frees the game again.
class TAboutBox : public TForm
{
    Q_OBJECT

public:
    TAboutBox(TWindowServices& services, QWidget* owner, GameState& game, ISystem& system);

    void OkClick();
    // Hands the address the label shows to the desktop, which starts a new mail to it; the box
    // stays open. A click, Enter or Space on the focused link and a screen reader's "press" come
    // here.
    void MailLinkClick();

protected:
    void BuildContents() override;
    void FormShow() override;
    void FormHide() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    GameState& m_game;
    ISystem& m_system;
    bool m_mailLinkPressed = false;
    // The controls, each made with its objectName: the name without "m_".
    TContent<QGroupBox*> m_frame { this };
    TContent<QLabel*> m_versionLabel { this };
    TContent<QPushButton*> m_okButton { this };
    TContent<QWidget*> m_icon { this };
    TContent<QLabel*> m_mailLink { this };
};
