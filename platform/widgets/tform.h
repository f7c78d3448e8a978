#pragma once

// own
#include "errorreport.h"

// Qt
#include <QWidget>

// Std
#include <cstddef>
#include <functional>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

class IMessageBoxes;

// What all windows of a program share, given to each when it is made: the message boxes that
// report their failures, whether the program is ending and the language of its texts.
struct TWindowServices
{
    explicit TWindowServices(IMessageBoxes& boxes, QString language = {})
        : Boxes(boxes)
        , Language(std::move(language))
    { }

    IMessageBoxes& Boxes;
    // True once the program is ending: windows then hide without running their hide handlers,
    // since some of them store a result when they hide.
    bool Terminating = false;
    // The language of the program's texts ("" for English), whose rules the access keys follow.
    QString Language;
};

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
// the first time it is shown only (later showings put it back where it was when it was hidden,
// also where the player dragged it), and runs
// its show handler before it appears and its hide handler before it goes, each inside its own
// guard, so a failure in one is reported and the window still shows or hides.
//
// The position rules centre the whole window, title bar and borders included, as the window
// manager frames it; without a window manager there is no frame and the client area is centred.
//
// No window can be maximised or made full screen, whatever buttons a window manager draws. Where
// the window system does not tell a program that its window was minimised (Wayland), a shown
// secondary window comes back over its owner whenever the player clicks the owner or types in it,
// so that a window that holds the game busy is never out of reach.
class TForm : public QWidget
{
    Q_OBJECT

public:
    TForm(TWindowServices& services, QWidget* owner, TBorderStyle borderStyle, TPosition position,
        bool stayOnTop);

    // Sets the size of the client area and fixes it: no window of the program is resizable.
    void SetClientSize(int width, int height);
    void SetCaption(const QString& caption);
    QString Caption() const { return windowTitle(); }

    // Shows the window without waiting for it; one that is already shown comes to the front.
    void Show();

    // Hides the window after its hide handler has run (see FormHide()).
    void setVisible(bool visible) override;

    TWindowServices& Services() const { return m_services; }
    bool Terminating() const { return m_services.Terminating; }
    IMessageBoxes& Boxes() const { return m_services.Boxes; }

    // Runs an event handler so that a failure inside it is reported in the program's message
    // boxes, over this window, and does not end the program. Once the program is ending (a wait
    // that a handler gave up when the main window closed) a failure concerns nobody and is not
    // reported.
    template <class Handler> void Guarded(Handler&& handler)
    {
        try {
            handler();
        } catch (const std::exception& failure) {
            if (!Terminating())
                ShowException(m_services.Boxes, failure, this);
        }
    }

    // Builds the window's contents (BuildContents()) unless they are built already.
    void EnsureContents();
    // Runs done once the contents are built: at once if they are.
    void WhenContentsBuilt(std::function<void()> done);

protected:
    // A window whose controls cost the program's start builds them here, not in its
    // constructor. They are built before the window is first shown, and at the first use of a
    // control held in a TContent member, whichever comes first, so no caller can tell.
    virtual void BuildContents() { }

    // Runs before the window appears.
    virtual void FormShow() { }
    // Runs before the window disappears, whatever hides it; not when the window manager only
    // minimises it, nor while the program ends.
    virtual void FormHide() { }

    // A close request from the title bar or the window manager; the default hides the window.
    // Windows that only their own buttons may close ignore it.
    bool CloseRequestsIgnored = false;

    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void PlaceAtFirstShowing();
    // Hides the shown window and shows it again at once, without its handlers: on Wayland the
    // only way to bring back a window that the compositor has minimised or put behind another.
    void BringBack();
    // Where the client area goes so that a window with this frame is centred by the position rule.
    QPoint CentredClientPos(const QMargins& frame) const;

    TWindowServices& m_services;
    enum class Contents { NotBuilt, Building, Built };
    Contents m_contents = Contents::NotBuilt;
    std::vector<std::function<void()>> m_whenBuilt;

    TPosition m_position;
    bool m_placed = false;
    bool m_hiding = false;
    bool m_bringingBack = false;
    bool m_bringBackQueued = false;
    // Where the client area stood when the window was last hidden.
    std::optional<QPoint> m_hiddenAt;
};

// A control of a window that builds its contents on their first use (TForm::BuildContents()),
// or an array of them: it reads like the pointer or the array it holds, and any use of it
// builds the contents first.
template <typename Held> class TContent
{
public:
    explicit TContent(TForm* form)
        : m_form(form)
    { }
    TContent(const TContent&) = delete;
    TContent& operator=(const TContent&) = delete;

    TContent& operator=(Held held)
    {
        m_held = held;
        return *this;
    }
    Held& get() const
    {
        m_form->EnsureContents();
        return m_held;
    }
    operator Held&() const { return get(); }
    auto operator->() const requires std::is_pointer_v<Held> { return get(); }
    decltype(auto) operator[](std::size_t index) const requires(!std::is_pointer_v<Held>)
    {
        return get()[index];
    }
    auto begin() const requires(!std::is_pointer_v<Held>) { return get().begin(); }
    auto end() const requires(!std::is_pointer_v<Held>) { return get().end(); }

private:
    TForm* m_form;
    mutable Held m_held {};
};
