#pragma once

// Which of Qt's window-system platforms the program starts on, and what it says when it cannot
// start on any. On a desktop that offers an X server (X11, or XWayland beside Wayland) the
// windows go through X11, where the program places and frames them itself; a Wayland client
// cannot place its windows and gets Qt's own title bars.

#include <optional>
#include <string>
#include <string_view>

namespace zorvanel::ui {

// The environment variables that name a desktop; empty where a variable is unset.
struct DesktopEnvironment {
    std::string_view chosenPlatform; // QT_QPA_PLATFORM, the user's own choice
    std::string_view x11Display;     // DISPLAY
    std::string_view waylandDisplay; // WAYLAND_DISPLAY
};

// The value for QT_QPA_PLATFORM: the user's choice as it is; X11 where an X server is offered,
// with native Wayland as the fallback when Wayland is offered too; Wayland where it is alone;
// nothing where no desktop is offered.
std::optional<std::string> platformFor(const DesktopEnvironment &environment);

// Called first in main, before the QApplication exists. Sets the platform platformFor gives;
// without a desktop, prints one line saying the program needs one and returns false, and main
// then returns 1. Until desktopStarted() it holds back Qt's messages, and if Qt cannot start
// the platform, prints one line of its own and ends the program with status 1 where Qt would
// abort.
bool prepareDesktop();

// Called right after the QApplication is built: passes the held-back messages on to Qt.
void desktopStarted();

} // namespace zorvanel::ui
