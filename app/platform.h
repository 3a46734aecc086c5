#pragma once

// What the program does on its system before its windows exist: where it answers its arguments,
// which of Qt's window-system platforms it starts on, and what it says when it cannot start on
// any. CMake builds one implementation: platform.cpp for Linux, platform_windows.cpp for Windows,
// platform_web.cpp for a web page.
//
// On Linux, on a desktop that offers an X server (X11, or XWayland beside Wayland) the windows go
// through X11, where the program places and frames them itself; a Wayland client cannot place its
// windows and gets Qt's own title bars. The exception is a scaled Wayland desktop whose
// compositor magnifies X11 windows (GNOME's fractional scaling, KDE Plasma's default for X11
// programs, weston): there the windows would be blurred, so they go through Wayland, sharp and
// of the right size. On Windows Qt's own windows platform is the only one.

#include "desktop_screens.h"

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace zorvanel {

// Answers the arguments given after the program's name (answerArguments) where the one who gave
// them reads the answer: on Linux standard output and error; on Windows the console the program
// was started from or its redirected output, and without either (started from the Explorer or a
// shortcut) a message box. No status when there are no arguments.
std::optional<int> answerCommandLine(std::span<const char *const> arguments);

// Linux alone: the environment variables that name a desktop; empty where a variable is unset.
struct DesktopEnvironment {
    std::string_view chosenPlatform; // QT_QPA_PLATFORM, the user's own choice
    std::string_view x11Display;     // DISPLAY
    std::string_view waylandDisplay; // WAYLAND_DISPLAY
};

// Whether the compositor draws X11 windows magnified: some output shows more of its own pixels
// than the X screen gives it, as where XWayland's screen is the layout in logical units while
// the outputs are scaled.
bool magnifiesX11(const DesktopScreens &screens);

// The value for QT_QPA_PLATFORM: the user's choice as it is; X11 where an X server is offered,
// with native Wayland as the fallback when Wayland is offered too, unless x11Magnified (asked
// only then) says the compositor would magnify X11 windows: then Wayland, with X11 as the
// fallback; Wayland where it is alone; nothing where no desktop is offered.
std::optional<std::string> platformFor(const DesktopEnvironment &environment,
                                       const std::function<bool()> &x11Magnified);

// Called first in main, before the QApplication exists, and so before any thread of Qt's reads
// the environment. On Windows it asks Qt's windows platform for Qt's own FreeType engine, unless
// the user chose a platform, and returns true. On Linux it sets the platform platformFor gives;
// without a desktop, prints one line saying the program needs one and returns false, and main then
// returns 1. Until desktopStarted(), Qt's messages pass as they come, the warnings that tell why a
// platform does not start among them; where Qt would abort because no platform starts, the program
// prints one line of its own instead and ends with status 1.
bool prepareDesktop();

// Called right after the QApplication is built: Qt's messages are Qt's own again.
void desktopStarted();

// Called when no window is left: the program ends.
void endProgram();

} // namespace zorvanel
