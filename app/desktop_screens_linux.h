#pragma once

// What a desktop that offers both Wayland and an X server (XWayland) tells of its screens: the
// Wayland outputs, each with its pixels and its place in the compositor's layout, and the size
// of the X screen. From these the start-up policy sees whether the compositor magnifies X11
// windows, which then look blurred.

#include <chrono>
#include <optional>
#include <string_view>
#include <vector>

namespace zorvanel {

struct WaylandOutput {
    // The output's own pixels, in the orientation the layout shows them.
    int modeWidth = 0;
    int modeHeight = 0;
    // Where the output stands in the compositor's layout, in its logical units.
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

struct DesktopScreens {
    std::vector<WaylandOutput> outputs;
    // The X screen's size in pixels; 0 where the X server was not asked.
    int x11Width = 0;
    int x11Height = 0;
};

// Asks the Wayland compositor for its outputs and, where an output is scaled, the X server for
// its screen. Empty when the compositor does not answer within the time given, or tells no
// output; where only the X server does not answer in time, its screen stays 0 by 0.
std::optional<DesktopScreens> askDesktopScreens(std::string_view x11Display,
                                                std::string_view waylandDisplay,
                                                std::chrono::milliseconds deadline);

} // namespace zorvanel
