// Window systems without a way to ask for the frame before a window is shown.
#include "frame_request.h"

namespace zorvanel::ui {

std::optional<QMargins> askFrameBeforeShow(const QWidget &) {
    return std::nullopt;
}

} // namespace zorvanel::ui
