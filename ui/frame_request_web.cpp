// A web page: Qt draws the windows' frames itself in the page; there is no window manager to ask.
#include "frame_request.h"

namespace zorvanel::ui {

std::optional<QMargins> askFrameBeforeShow(const QWidget &) {
    return std::nullopt;
}

} // namespace zorvanel::ui
