#pragma once
// The application object: its notify() is the application-wide exception hook. Its
// desktop file name is the menu entry's id, the window's application id on Wayland.

#include <QApplication>
#include <functional>

class TApplication : public QApplication {
    Q_OBJECT
public:
    TApplication(int &argc, char **argv);

    // Every exception that reaches the event loop ends here. The handler may be
    // replaced (the main window installs its own); the default drops it silently.
    using ExceptionHandler = std::function<void(std::exception_ptr)>;
    static void setExceptionHandler(ExceptionHandler handler);

    bool notify(QObject *receiver, QEvent *event) override;
};

// Runs fn and hands any exception to the application's exception hook, so that no
// exception crosses Qt code (slots, lambdas connected to signals, timers).
void RunGuarded(const std::function<void()> &fn);

// What the environment offers for a window, found without starting Qt.
struct DisplayAccess {
    QString x11;                // DISPLAY; empty when unset
    bool x11Opens = false;      // a connection to it succeeds
    QString wayland;            // WAYLAND_DISPLAY; empty when unset
    bool waylandOpens = false;  // its socket accepts a connection
    bool waylandPlugin = false; // Qt's Wayland platform plug-in is installed
};
// Probes only what the choice for Requested (QT_QPA_PLATFORM) looks at: no display for
// a platform other than xcb and wayland, no X display when wayland is asked for, and
// Wayland only when it is asked for or no X display opens.
DisplayAccess ProbeDisplays(const QByteArray &Requested = {});

// Qt's platform for a start: Platform empty leaves Qt's own choice; Failure, when not
// empty, is the line that tells why no window can be shown.
struct PlatformChoice {
    QByteArray Platform;
    QString Failure;
};
// A command-file run shows nothing and always uses the offscreen platform. A platform
// the user set (Requested, QT_QPA_PLATFORM) is kept; xcb and wayland must be usable.
// With a usable X display and WAYLAND_DISPLAY (XWayland) the program uses xcb: the
// thumbnail hint follows the global cursor and dialogs are placed by global positions,
// which Wayland does not give a client. Without an X display it uses Wayland where that
// works. Anything else fails with a line, before Qt would abort.
PlatformChoice ChoosePlatform(bool CommandFileRun, const QByteArray &Requested, const DisplayAccess &Displays);

// Chooses the platform from the environment and sets QT_QPA_PLATFORM; returns the
// failure line (empty when the application object may be created).
QString PreparePlatform(bool CommandFileRun);
