#include "frame_memory.h"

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

std::size_t FrameMemory::index(Frame kind) {
    return kind == Frame::ToolWindow ? 1 : 0;
}

} // namespace zorvanel::ui
