// Systems without Wayland: nothing to ask, X11 (where there is one) draws every window itself.
#include "desktop_screens.h"

namespace zorvanel {

std::optional<DesktopScreens> askDesktopScreens(std::string_view, std::string_view,
                                                std::chrono::milliseconds) {
    return std::nullopt;
}

} // namespace zorvanel
