#include "desktop_policy_linux.h"

#include <algorithm>

namespace zorvanel {

namespace {

// How much more than 1 an output may seem magnified from rounding alone: a layout in logical
// units loses less than a unit per output, and no desktop scales by less than 1.25.
constexpr double roundingMargin = 1.05;

} // namespace

bool magnifiesX11(const DesktopScreens &screens) {
    if (screens.outputs.empty())
        return false;
    int left = screens.outputs.front().x, top = screens.outputs.front().y;
    int right = left, bottom = top;
    for (const WaylandOutput &output : screens.outputs) {
        left = std::min(left, output.x);
        top = std::min(top, output.y);
        right = std::max(right, output.x + output.width);
        bottom = std::max(bottom, output.y + output.height);
    }
    // The X screen spans the whole layout: how many of its pixels a logical unit has. An X
    // server that did not answer is taken as the layout itself, as most compositors make it.
    const double xPerUnitAcross =
        screens.x11Width > 0 && right > left ? double(screens.x11Width) / (right - left) : 1.0;
    const double xPerUnitDown =
        screens.x11Height > 0 && bottom > top ? double(screens.x11Height) / (bottom - top) : 1.0;
    return std::any_of(screens.outputs.begin(), screens.outputs.end(), [&](const auto &output) {
        return output.width > 0 && output.height > 0 &&
               (output.modeWidth > roundingMargin * output.width * xPerUnitAcross ||
                output.modeHeight > roundingMargin * output.height * xPerUnitDown);
    });
}

std::optional<std::string> platformFor(const DesktopEnvironment &environment,
                                       const std::function<bool()> &x11Magnified) {
    if (!environment.chosenPlatform.empty())
        return std::string(environment.chosenPlatform);
    if (!environment.x11Display.empty() && environment.waylandDisplay.empty())
        return "xcb";
    if (!environment.x11Display.empty())
        return x11Magnified() ? "wayland;xcb" : "xcb;wayland";
    if (!environment.waylandDisplay.empty())
        return "wayland";
    return std::nullopt;
}

} // namespace zorvanel
