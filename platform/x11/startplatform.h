#pragma once

// Qt
#include <QByteArray>
#include <QByteArrayList>

// Std
#include <vector>

// What the choice of Qt's window-system platform depends on, as the environment and the
// command line give it before the QApplication exists.
struct PlatformSetting
{
    QByteArray WaylandDisplay; // WAYLAND_DISPLAY
    QByteArray SessionType; // XDG_SESSION_TYPE
    QByteArray XDisplay; // DISPLAY
    QByteArray PlayerPlatform; // QT_QPA_PLATFORM
    bool PlatformArgument = false; // -platform on the command line
};

// The platform the program asks Qt for, or nothing to leave the choice to Qt. On a Wayland
// session that also offers an X display the program runs on X (through XWayland): a Wayland
// compositor lets no program centre its windows, keep them on top or leave out the minimise and
// maximise buttons. A platform that the player has chosen is always kept.
QByteArray ChosenPlatform(const PlatformSetting& setting);

// The command line with the chosen platform added, for the QApplication; it must outlive the
// QApplication, which keeps a reference to the count.
class PlatformArguments
{
public:
    PlatformArguments(int argc, char** argv);
    PlatformArguments(const PlatformArguments&) = delete;
    PlatformArguments& operator=(const PlatformArguments&) = delete;

    int& Count() { return m_count; }
    char** Values() { return m_values.data(); }

private:
    QByteArrayList m_added;
    std::vector<char*> m_values;
    int m_count = 0;
};

// Whether taking Qt's window-system connection down at the end of the program may hang: Qt 6.4's
// Wayland client can wait for good for its own reading thread while it disconnects. Where it may,
// the program ends without that step once everything of its own is finished.
bool ClosingConnectionMayHang();
