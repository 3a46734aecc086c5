#pragma once

#include "frame_memory.h"

#include <QObject>
#include <QPoint>
#include <QRect>

#include <chrono>
#include <functional>

class QTimer;
class QWidget;
class QWindow;

namespace zorvanel::ui {

// Where a window of client size `client` and frame `frame` stands centred in `area`: its outer
// rectangle, frame included. The one rule of centring, on the desktop and in a web page.
QRect centredFrame(QSize client, const QMargins &frame, const QRect &area);

// Where a top-level window stands: centred on its screen, frame included, the first time it is
// shown, and where it was left every later time. The window owns it and tells it when it shows.
//
// The stages of the first show, in order (enter() alone moves between them):
//   Unshown   never shown: centred before it shows, with the frame the window manager tells or,
//             where it cannot tell in advance, the frame learnt from the windows before, or none;
//   Framing   shown, and watched until the window manager's frame is known: then centred again
//             with it if it differs from the one expected and the user has not moved the window;
//   Arriving  centred again while transparent: seen once it stands there;
//   Placed    in its place; every later show is where it was left.
// A window manager that frames windows but never tells the frame in advance gets the window
// transparent ("veiled") from the first show until it is Placed, or until the one deadline,
// unveilDeadline after the first show, should the frame never come; so nobody sees it move.
// Such a window also shows the frame as it is drawn, which the window manager may tell otherwise:
// the client area's distance from the corner the frame was put at.
class FormPlacement : public QObject {
    Q_OBJECT
public:
    // frames is what the window set has learnt of the window manager's frames; kind, the frame
    // the window asks for.
    FormPlacement(QWidget &window, FrameMemory &frames, Frame kind);

    // Shows the window by calling makeVisible, placed as above.
    void show(const std::function<void()> &makeVisible);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    enum class Stage { Unshown, Framing, Arriving, Placed };

    void enter(Stage stage);
    // Before the first show: centres the window with the frame it will get; veils it where the
    // window manager frames windows but cannot tell the frame in advance.
    void placeBeforeFirstShow();
    // While Framing: learns the window manager's frame once it is known, and goes on.
    void learnFrame(const QWindow &window);
    void unveil();
    // Centres the window with the frame given.
    void placeCentred(const QMargins &frame);
    void moveFrameTo(QPoint corner);
    // Where the client area stands once the window manager has put the frame it was centred with
    // around it.
    QPoint clientPlacedAt() const;
    // Whether the frame, or the client area if the frame is not around it yet, stands where the
    // window was put.
    bool standsWherePut(const QWindow &window) const;

    QWidget &m_window;
    FrameMemory &m_frames;
    Frame m_kind;
    Stage m_stage = Stage::Unshown;
    // Transparent until Placed or the deadline.
    bool m_veiled = false;
    QTimer *const m_deadline;
    // Where the frame's corner was put, and the frame the window was centred with.
    QPoint m_placedAt;
    QMargins m_placedWith;
    static constexpr std::chrono::milliseconds unveilDeadline{1000};
};

} // namespace zorvanel::ui
