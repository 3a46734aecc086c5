#pragma once

#include <QMargins>

#include <array>
#include <cstddef>

namespace zorvanel::ui {

enum class Frame {
    Sizable,   // resizable, minimise and close boxes, no maximise box, a taskbar entry
    ToolWindow // fixed size, small title bar with a close box only, no taskbar entry
};

// What the window manager has shown of its frames: the frame it last drew around a window of
// each kind. It frames a window only once the window is on the screen; the windows after the
// first of a kind are centred with this frame before they are shown.
class FrameMemory {
public:
    // The frame a window of this kind will likely get: the last one of its kind, else the other
    // kind's, which differs at most in the title bar and the border; none while neither is known.
    QMargins expected(Frame kind) const;
    // Whether a frame of this kind has been learnt.
    bool knows(Frame kind) const { return !m_frames[index(kind)].isNull(); }
    void learn(Frame kind, const QMargins &frame);
    // The frame drawn around a window whose window manager tells the frame `told`: the same,
    // unless the window manager has been seen to draw more than it tells. KWin on Wayland, with
    // X11 programs scaling themselves, tells its title bar at half the height it draws.
    QMargins drawn(const QMargins &told) const { return told + m_untold; }
    // Learns, from a window seen framed, how much more the window manager draws than it tells.
    void learnUntold(const QMargins &told, const QMargins &seen);

private:
    static std::size_t index(Frame kind);

    std::array<QMargins, 2> m_frames;
    QMargins m_untold;
};

} // namespace zorvanel::ui
