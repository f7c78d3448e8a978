#pragma once

// Qt
#include <QWidget>

enum class TBorderStyle {
    Single, // fixed size; system menu and minimise button, no maximise
    ToolWindow, // small title bar with a close button only
    ToolWindowNoIcons, // small title bar without any buttons
};

enum class TPosition {
    ScreenCenter, // centred on the screen
    OwnerFormCenter, // centred over the owner window
};

// The base of every window of the program. It is created hidden, placed by its position rule
// the first time it is shown only (later showings keep the place where it was left), and runs
// its show and hide handlers each inside its own guard, so a failure in one is reported and the
// window still shows or hides.
class TForm : public QWidget
{
    Q_OBJECT

public:
    TForm(QWidget* owner, TBorderStyle borderStyle, TPosition position, bool stayOnTop);

    // Sets the size of the client area and fixes it: no window of the program is resizable.
    void SetClientSize(int width, int height);
    void SetCaption(const QString& caption);
    QString Caption() const { return windowTitle(); }

    // Shows the window without waiting for it; one that is already shown comes to the front.
    void Show();

    // True once the program is ending: windows then hide without running their hide handlers,
    // since some of them store a result when they hide.
    static bool Terminating();
    static void SetTerminating(bool terminating);

protected:
    virtual void FormShow() { }
    virtual void FormHide() { }

    // A close request from the title bar or the window manager; the default hides the window.
    // Windows that only their own buttons may close ignore it.
    bool CloseRequestsIgnored = false;

    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void PlaceAtFirstShowing();

    TPosition m_position;
    bool m_placed = false;
};
