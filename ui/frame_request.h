#pragma once

#include <QMargins>

#include <optional>

class QWidget;

namespace zorvanel::ui {

// Asks the window manager, before a window is first shown, which frame it will draw around it,
// so that the window can be put in its place at once instead of moving once it is framed.
// Returns the frame in the window's own pixels; an empty frame where the window manager cannot
// tell, or does not tell in time; nothing where the window system has no window manager's
// frames to ask about.
std::optional<QMargins> askFrameBeforeShow(const QWidget &window);

} // namespace zorvanel::ui
