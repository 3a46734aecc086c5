// Windows: the frame follows from the window's style, so Qt knows it as soon as it has made the
// native window, before the window is shown. It is the frame as Windows 10 and 11 show it, whose
// sizing borders at the sides and the bottom are invisible.
#include "frame_request.h"

#include <QWidget>
#include <QWindow>

namespace zorvanel::ui {

std::optional<QMargins> askFrameBeforeShow(const QWidget &window) {
    window.winId();
    if (const QWindow *handle = window.windowHandle())
        return handle->frameMargins();
    return std::nullopt;
}

} // namespace zorvanel::ui
