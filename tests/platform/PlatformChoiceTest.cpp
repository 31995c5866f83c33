// The platform Qt is given before the application object exists, and the probe of the
// displays it is chosen from.

#include "platform/Application.h"
#include "support/SavedEnvironment.h"

#include <QByteArray>
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

namespace {

// Converts a QString to std::string so gtest can compare it with EXPECT_EQ and print it after a
// failing check.
std::string Str(const QString &s) { return s.toStdString(); }

// Each case gives ChoosePlatform the command-file flag, the platform asked for and the probed
// displays, then checks the platform and the failure line it returns; an empty expected platform
// leaves the choice to Qt.
TEST(PlatformChoice, FromTheDisplaysThatWork)
{
    // x11, x11Opens, wayland, waylandOpens, waylandPlugin
    const DisplayAccess none{};
    const DisplayAccess x11{":0", true, {}, false, false};
    // Both displays open and the Wayland plug-in is there; with no platform asked for, the table
    // expects xcb here.
    const DisplayAccess xwayland{":0", true, "wayland-0", true, true};
    // DISPLAY names ":5" but it cannot be opened; the failure line must quote that name.
    const DisplayAccess deadX11{":5", false, {}, false, false};
    const DisplayAccess wayland{{}, false, "wayland-0", true, true};
    const DisplayAccess waylandNoPlugin{{}, false, "wayland-0", true, false};
    const DisplayAccess noCompositor{{}, false, "nonexistent", false, true};
    // The X11 display fails but Wayland opens, so the table expects wayland instead of a failure.
    const DisplayAccess deadX11Wayland{":5", false, "wayland-0", true, true};
    struct Case {
        const char *what;
        bool commandFile;
        QByteArray requested;
        DisplayAccess displays;
        QByteArray platform;
        const char *failure; // a part of the line; nullptr: none
    };
    // Every case with a command file expects offscreen, whatever platform is asked for and
    // whatever displays answer.
    const Case cases[] = {
        {"command file, no display", true, {}, none, "offscreen", nullptr},
        {"command file, a platform set", true, "wayland", noCompositor, "offscreen", nullptr},
        {"command file on a desktop", true, {}, xwayland, "offscreen", nullptr},
        {"X11: Qt's own choice", false, {}, x11, {}, nullptr},
        {"XWayland: global positions work", false, {}, xwayland, "xcb", nullptr},
        {"Wayland only", false, {}, wayland, "wayland", nullptr},
        {"X11 that fails, Wayland works", false, {}, deadX11Wayland, "wayland", nullptr},
        {"offscreen set by the user", false, "offscreen", none, "offscreen", nullptr},
        {"xcb set, X11 works", false, "xcb", xwayland, "xcb", nullptr},
        {"wayland set, Wayland works", false, "wayland", xwayland, "wayland", nullptr},
        {"no display", false, {}, none, {}, "neither DISPLAY nor WAYLAND_DISPLAY is set"},
        {"X11 cannot be opened", false, {}, deadX11, {}, "cannot open the X display \":5\""},
        {"no Wayland plug-in", false, {}, waylandNoPlugin, {}, "qt6-wayland"},
        {"no compositor", false, {}, noCompositor, {}, "cannot connect to the Wayland display \"nonexistent\""},
        {"xcb set without X11", false, "xcb", wayland, {}, "DISPLAY is not set"},
        {"wayland set without Wayland", false, "wayland", x11, {}, "WAYLAND_DISPLAY is not set"},
    };
    for (const Case &c : cases) {
        // Tags every failing check in this pass with the case's description.
        SCOPED_TRACE(c.what);
        const PlatformChoice choice = ChoosePlatform(c.commandFile, c.requested, c.displays);
        EXPECT_EQ(choice.Platform, c.platform);
        // A case that expects no failure only needs an empty Failure; the four checks below apply
        // to failing cases.
        if (!c.failure) {
            EXPECT_TRUE(choice.Failure.isEmpty()) << Str(choice.Failure);
            continue;
        }
        // Each failure line starts with the program's prefix, holds the case's fragment and a
        // "/R:" hint, and has no newline.
        EXPECT_TRUE(choice.Failure.startsWith("corvexpro: ")) << Str(choice.Failure);
        EXPECT_TRUE(choice.Failure.contains(QLatin1String(c.failure))) << Str(choice.Failure);
        EXPECT_TRUE(choice.Failure.contains("/R:")) << Str(choice.Failure); // what to do instead
        EXPECT_FALSE(choice.Failure.contains(u'\n'));
    }
}

// A listening Unix socket at Path, as a compositor holds one; closed when it goes.
class ListeningSocket {
public:
    // The address is zero-filled and strncpy copies at most one byte less than sun_path, so the
    // path always ends in a zero byte; longer paths are cut short.
    explicit ListeningSocket(const QByteArray &Path)
    {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, Path.constData(), sizeof address.sun_path - 1);
        fd_ = ::socket(AF_UNIX, SOCK_STREAM, 0);
        // ok_ is true only if socket, bind and listen all succeed; a failed socket call skips bind
        // and listen.
        ok_ = fd_ >= 0 && ::bind(fd_, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0 &&
              ::listen(fd_, 4) == 0;
    }
    ~ListeningSocket()
    {
        // fd_ stays -1 when socket failed, so there is nothing to close then.
        if (fd_ >= 0)
            ::close(fd_);
    }
    bool ok() const { return ok_; }

private:
    int fd_ = -1;
    bool ok_ = false;
};

class DisplayProbe : public testing::Test {
protected:
    // Both variables are overwritten by the tests below; saved_ is built with exactly these two
    // names.
    SavedEnvironment saved_{"DISPLAY", "WAYLAND_DISPLAY"};
};

// The Wayland display is a socket below XDG_RUNTIME_DIR (the test's own) or a full path.
TEST_F(DisplayProbe, AWaylandSocketOpensOnlyWhereACompositorListens)
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    // One socket serves both spellings tried below: the bare name under the runtime folder and the
    // full path.
    const ListeningSocket compositor((runtime + "/wayland-test").toUtf8());
    ASSERT_TRUE(compositor.ok());
    // With DISPLAY unset, the probe must report no X11 name and no X11 access.
    qunsetenv("DISPLAY");
    for (const QString &display : {QStringLiteral("wayland-test"), runtime + "/wayland-test"}) {
        qputenv("WAYLAND_DISPLAY", display.toUtf8());
        const DisplayAccess found = ProbeDisplays();
        EXPECT_EQ(Str(found.wayland), Str(display));
        EXPECT_TRUE(found.waylandOpens) << Str(display);
        EXPECT_TRUE(found.x11.isEmpty());
        EXPECT_FALSE(found.x11Opens);
    }
    // Neither a name with no socket nor a path inside a missing folder may open.
    for (const char *display : {"nonexistent", "/nonexistent/wayland-0"}) {
        qputenv("WAYLAND_DISPLAY", display);
        EXPECT_FALSE(ProbeDisplays().waylandOpens) << display;
    }
}

TEST_F(DisplayProbe, AnXDisplayWithoutServerDoesNotOpen)
{
    qunsetenv("WAYLAND_DISPLAY");
    qputenv("DISPLAY", ":97.0"); // no test starts a server there
    const DisplayAccess found = ProbeDisplays();
    // The name is reported as set, screen suffix included.
    EXPECT_EQ(Str(found.x11), ":97.0");
    EXPECT_FALSE(found.x11Opens);
    EXPECT_FALSE(found.waylandOpens);
}

} // namespace
