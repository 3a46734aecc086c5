#pragma once

// Which of Qt's window-system platforms the program starts on, and what it says when it cannot
// start on any. On a desktop that offers an X server (X11, or XWayland beside Wayland) the
// windows go through X11, where the program places and frames them itself; a Wayland client
// cannot place its windows and gets Qt's own title bars.

#include <optional>
#include <string>
#include <string_view>

namespace zorvanel {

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

// Called first in main, before the QApplication exists, and so before any thread of Qt's reads
// the environment. Sets the platform platformFor gives; without a desktop, prints one line saying
// the program needs one and returns false, and main then returns 1. Until desktopStarted(), Qt's
// messages pass as they come, the warnings that tell why a platform does not start among them;
// where Qt would abort because no platform starts, the program prints one line of its own
// instead and ends with status 1.
bool prepareDesktop();

// Called right after the QApplication is built: Qt's messages are Qt's own again.
void desktopStarted();

// Called when no window is left: the program ends.
void endProgram();

} // namespace zorvanel
