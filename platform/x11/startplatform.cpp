#include "startplatform.h"

// own
#include "x11build.h"

// Qt
#include <QGuiApplication>

namespace {

bool IsPlatformOption(const char* argument)
{
    const QByteArray option(argument);
    return option == "-platform" || option == "--platform";
}

} // namespace

QByteArray ChosenPlatform(const PlatformSetting& setting)
{
    // Qt takes an empty QT_QPA_PLATFORM for none.
    if (!setting.PlayerPlatform.isEmpty() || setting.PlatformArgument)
        return {};
    const bool waylandSession
        = !setting.WaylandDisplay.isEmpty() || setting.SessionType == "wayland";
    if (waylandSession && !setting.XDisplay.isEmpty())
        return "xcb";
    return {};
}

PlatformArguments::PlatformArguments(int argc, char** argv)
{
    PlatformSetting setting;
#ifdef TAVILO_XCB
    setting.WaylandDisplay = qgetenv("WAYLAND_DISPLAY");
    setting.SessionType = qgetenv("XDG_SESSION_TYPE");
    setting.XDisplay = qgetenv("DISPLAY");
    setting.PlayerPlatform = qgetenv("QT_QPA_PLATFORM");
#endif
    for (int i = 1; i < argc; ++i)
        setting.PlatformArgument = setting.PlatformArgument || IsPlatformOption(argv[i]);
    m_values.assign(argv, argv + argc);
    // Only where the program can run on X at all; elsewhere Qt's choice stands.
#ifdef TAVILO_XCB
    const QByteArray platform = ChosenPlatform(setting);
    if (!platform.isEmpty()) {
        // The choice goes on the command line, not into the environment, so that programs
        // started from the game (the mail program) make their own.
        m_added = { QByteArrayLiteral("-platform"), platform };
        for (QByteArray& added : m_added)
            m_values.push_back(added.data());
    }
#endif
    m_count = int(m_values.size());
    m_values.push_back(nullptr);
}

bool ClosingConnectionMayHang()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}
