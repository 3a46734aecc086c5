#pragma once

// Which of Qt's window-system platforms the program starts on, on a Linux desktop.
//
// On a desktop that offers an X server (X11, or XWayland beside Wayland) the windows go through
// X11, where the program places and frames them itself; a Wayland client cannot place its
// windows and gets Qt's own title bars. The exception is a scaled Wayland desktop whose
// compositor magnifies X11 windows (GNOME's fractional scaling, KDE Plasma's default for X11
// programs, weston): there the windows would be blurred, so they go through Wayland, sharp and
// of the right size.

#include "desktop_screens_linux.h"

#include <functional>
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

} // namespace zorvanel
