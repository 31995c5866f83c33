/*
 * Sets up the Qt application object and chooses Qt's platform before that object exists. Every
 * exception that reaches notify, or that is thrown inside RunGuarded, goes to one handler kept in
 * a function-local static; setExceptionHandler replaces it, and the default drops the exception.
 * PreparePlatform reads QT_QPA_PLATFORM, has ProbeDisplays test only the displays that matter for
 * that value by opening real connections, lets ChoosePlatform decide, and writes the choice back
 * into the environment. It has to run before TApplication is constructed, because Qt reads the
 * variable then. A non-empty returned line means no window can be shown.
 */
#include "platform/Application.h"

#include "platform/Environment.h"
#include "platform/SharedLibrary.h"
#include "platform/fs/FileSystem.h"
#include "platform/fs/PathCodec.h"

#include <QLibraryInfo>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

namespace {
// The handler lives in a function-local static, so it exists on first use whatever order static
// objects are initialised in. Both notify and RunGuarded reach it through this function.
TApplication::ExceptionHandler &handler()
{
    static TApplication::ExceptionHandler h = [](std::exception_ptr) {};
    return h;
}
} // namespace

TApplication::TApplication(int &argc, char **argv) : QApplication(argc, argv)
{
    // The id of the desktop entry: a dock matches the window to its entry and icon.
    setDesktopFileName(QStringLiteral("de.wexmoor.CorvexPro"));
}

void TApplication::setExceptionHandler(ExceptionHandler h)
{
    // An empty std::function is replaced by a no-op, so notify and RunGuarded never call an empty
    // target, which would throw std::bad_function_call inside the catch block.
    handler() = h ? std::move(h) : ExceptionHandler([](std::exception_ptr) {});
}

bool TApplication::notify(QObject *receiver, QEvent *event)
{
    // An exception from the receiver is stopped here instead of unwinding through Qt's event loop.
    // The event then counts as not handled, so notify returns false.
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        handler()(std::current_exception());
        return false;
    }
}

void RunGuarded(const std::function<void()> &fn)
{
    // Unlike notify there is nothing to return: once the handler has run, the caller goes on as if
    // fn had returned normally.
    try {
        fn();
    } catch (...) {
        handler()(std::current_exception());
    }
}

namespace {

// True when an X server accepts a connection to Display (libxcb, as Qt's xcb plug-in
// connects, authorisation included).
bool X11Opens(const QString &Display)
{
    // libxcb is loaded at run time, so the program does not link against it. When the library or
    // any of its three functions is missing, the probe reports that X does not open.
    const platform::SharedLibrary xcb(QStringLiteral("libxcb.so.1"));
    using Connect = void *(*)(const char *, int *);
    using HasError = int (*)(void *);
    using Disconnect = void (*)(void *);
    const auto connect = reinterpret_cast<Connect>(xcb.Symbol("xcb_connect"));
    const auto hasError = reinterpret_cast<HasError>(xcb.Symbol("xcb_connection_has_error"));
    const auto disconnect = reinterpret_cast<Disconnect>(xcb.Symbol("xcb_disconnect"));
    if (!connect || !hasError || !disconnect)
        return false;
    // xcb reports a failed connection through its error flag, so both the pointer and hasError are
    // checked. Any connection object is released either way. The null screen pointer asks for no
    // screen number.
    void *connection = connect(fs::encodeName(Display).constData(), nullptr);
    const bool opens = connection && hasError(connection) == 0;
    if (connection)
        disconnect(connection);
    return opens;
}

// True when the compositor's socket (WAYLAND_DISPLAY, absolute or below
// XDG_RUNTIME_DIR) accepts a connection.
bool WaylandOpens(const QString &Display)
{
    const QString runtime = RuntimeFolder();
    // A relative name is joined to the runtime folder, which already ends in "/": "wayland-0"
    // becomes "/run/user/1000/wayland-0". Without a runtime folder the path is empty, and the
    // probe fails below.
    const QString path = Display.startsWith(u'/') ? Display : runtime.isEmpty() ? QString() : runtime + Display;
    const QByteArray name = fs::encodeName(path);
    sockaddr_un address{};
    // The path and its terminating NUL must both fit in sun_path. Because address was zero-filled,
    // a name shorter than the array keeps a NUL after the memcpy.
    if (name.isEmpty() || size_t(name.size()) >= sizeof address.sun_path)
        return false;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, name.constData(), name.size());
    // SOCK_CLOEXEC keeps the probe socket out of child processes. The socket is closed whatever
    // connect returns.
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket < 0)
        return false;
    const bool opens = ::connect(socket, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0;
    ::close(socket);
    return opens;
}

// True when one of the folders Qt looks in for platform plug-ins holds the Wayland one.
bool WaylandPluginInstalled()
{
    // QT_PLUGIN_PATH entries hold folders of plugin types, so "/platforms" is appended to each.
    // QT_QPA_PLATFORM_PLUGIN_PATH already names the platform folder itself.
    QStringList folders{QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms")};
    folders += qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH").split(u':', Qt::SkipEmptyParts);
    for (const QString &folder : qEnvironmentVariable("QT_PLUGIN_PATH").split(u':', Qt::SkipEmptyParts))
        folders << folder + QStringLiteral("/platforms");
    for (const QString &folder : folders)
        for (const fs::Entry &entry : fs::listFolder(folder))
            if (!entry.isFolder && fs::matchesMask(entry.name, QStringLiteral("libqwayland*.so")))
                return true;
    return false;
}

QString Quoted(const QString &Text)
{
    return QLatin1Char('"') + Text + QLatin1Char('"');
}

// The platform QT_QPA_PLATFORM asks for (its name before any ":options").
enum class Wanted { Any, X11, Wayland, Other };
// Only the text before the first ":" counts. "wayland-egl" and "wayland:opt" are both Wayland,
// "xcb" must match exactly, and an empty or unset value means any platform.
Wanted WantedPlatform(const QByteArray &Requested)
{
    const QByteArray name = Requested.split(':').value(0);
    return name.isEmpty()               ? Wanted::Any
           : name == "xcb"              ? Wanted::X11
           : name.startsWith("wayland") ? Wanted::Wayland
                                        : Wanted::Other;
}

} // namespace

DisplayAccess ProbeDisplays(const QByteArray &Requested)
{
    const Wanted wanted = WantedPlatform(Requested);
    DisplayAccess displays;
    displays.x11 = qEnvironmentVariable("DISPLAY");
    displays.wayland = qEnvironmentVariable("WAYLAND_DISPLAY");
    // For any other platform nothing is probed, since ChoosePlatform takes it as it stands.
    if (wanted == Wanted::Other)
        return displays;
    displays.x11Opens = wanted != Wanted::Wayland && !displays.x11.isEmpty() && X11Opens(displays.x11);
    // Wayland counts only where it is asked for or no X display opens.
    if (wanted != Wanted::X11 && !displays.x11Opens && !displays.wayland.isEmpty()) {
        displays.waylandOpens = WaylandOpens(displays.wayland);
        displays.waylandPlugin = WaylandPluginInstalled();
    }
    return displays;
}

PlatformChoice ChoosePlatform(bool CommandFileRun, const QByteArray &Requested, const DisplayAccess &Displays)
{
    // A command-file run never probes and never fails.
    if (CommandFileRun)
        return {"offscreen", {}};
    const Wanted wanted = WantedPlatform(Requested);
    const bool x11 = Displays.x11Opens;
    const bool wayland = Displays.waylandOpens && Displays.waylandPlugin;
    // Another platform (offscreen, vnc, ...) is taken as it is; xcb and wayland where they work.
    if (wanted == Wanted::Other || (wanted == Wanted::X11 && x11) || (wanted == Wanted::Wayland && wayland))
        return {Requested, {}};
    // With an X display that opens and no WAYLAND_DISPLAY, Platform stays empty and Qt chooses for
    // itself. When both variables are set, xcb is forced so that Qt does not take Wayland.
    if (wanted == Wanted::Any && x11)
        return {Displays.wayland.isEmpty() ? QByteArray() : QByteArray("xcb"), {}};
    if (wanted == Wanted::Any && wayland)
        return {"wayland", {}};

    // From here on no platform is usable. Every reason that applies is collected, in this order,
    // into one line. DISPLAY=":0" failing with WAYLAND_DISPLAY unset gives only "cannot open the X
    // display \":0\"".
    const bool wantsX11 = wanted == Wanted::X11;
    const bool wantsWayland = wanted == Wanted::Wayland;
    QStringList missing;
    if (Displays.x11.isEmpty() && Displays.wayland.isEmpty())
        missing << QStringLiteral("no display (neither DISPLAY nor WAYLAND_DISPLAY is set)");
    if (!wantsWayland && !Displays.x11.isEmpty())
        missing << QStringLiteral("cannot open the X display ") + Quoted(Displays.x11);
    // The else branch is reached only when the Wayland socket accepted a connection, so the
    // missing plug-in is what kept Wayland out.
    if (!wantsX11 && !Displays.wayland.isEmpty() && !Displays.waylandOpens)
        missing << QStringLiteral("cannot connect to the Wayland display ") + Quoted(Displays.wayland);
    else if (!wantsX11 && !Displays.wayland.isEmpty())
        missing << QStringLiteral("Qt's Wayland platform plug-in is not installed (Debian package qt6-wayland)");
    if (wantsX11 && Displays.x11.isEmpty())
        missing << QStringLiteral("QT_QPA_PLATFORM is xcb, but DISPLAY is not set");
    if (wantsWayland && Displays.wayland.isEmpty())
        missing << QStringLiteral("QT_QPA_PLATFORM is wayland, but WAYLAND_DISPLAY is not set");
    return {{},
            QStringLiteral("corvexpro: ") + missing.join(QStringLiteral("; ")) +
                QStringLiteral(". Start it in a desktop session, or run a command file with corvexpro /R:<file>.")};
}

QString PreparePlatform(bool CommandFileRun)
{
    const QByteArray requested = qgetenv("QT_QPA_PLATFORM");
    // No probing happens for a command-file run, because an empty DisplayAccess is enough when
    // offscreen is returned.
    const PlatformChoice choice =
        ChoosePlatform(CommandFileRun, requested, CommandFileRun ? DisplayAccess{} : ProbeDisplays(requested));
    // The variable is written only when a platform was chosen and it differs. An empty choice
    // leaves both Qt's own pick and the user's value untouched.
    if (!choice.Platform.isEmpty() && choice.Platform != requested)
        qputenv("QT_QPA_PLATFORM", choice.Platform);
    return choice.Failure;
}
