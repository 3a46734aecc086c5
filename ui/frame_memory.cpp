#include "frame_memory.h"

#include <algorithm>

namespace zorvanel::ui {

QMargins FrameMemory::expected(Frame kind) const {
    const QMargins frame = m_frames[index(kind)];
    if (!frame.isNull())
        return frame;
    return m_frames[index(kind == Frame::ToolWindow ? Frame::Sizable : Frame::ToolWindow)];
}

void FrameMemory::learn(Frame kind, const QMargins &frame) {
    m_frames[index(kind)] = frame;
}

void FrameMemory::learnUntold(const QMargins &told, const QMargins &seen) {
    // A side seen narrower than told is one the window manager has not put around the window yet.
    m_untold = QMargins(
        std::max(0, seen.left() - told.left()), std::max(0, seen.top() - told.top()),
        std::max(0, seen.right() - told.right()), std::max(0, seen.bottom() - told.bottom()));
}

std::size_t FrameMemory::index(Frame kind) {
    return kind == Frame::ToolWindow ? 1 : 0;
}

} // namespace zorvanel::ui
