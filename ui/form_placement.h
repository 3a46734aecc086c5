#pragma once

#include "frame_memory.h"

#include <QObject>
#include <QPoint>

#include <chrono>
#include <functional>

class QWidget;
class QWindow;

namespace zorvanel::ui {

// Where a top-level window stands: centred on its screen, frame included, the first time it is
// shown, and where it was left every later time. The window owns it and tells it when it shows.
class FormPlacement : public QObject {
    Q_OBJECT
public:
    // frames is what the window set has learnt of the window manager's frames; kind, the frame
    // the window asks for.
    FormPlacement(QWidget &window, FrameMemory &frames, Frame kind);

    // Shows the window by calling makeVisible, placed: the first time centred before it shows,
    // with the frame it will likely get, and watched once shown until it is on the screen, to be
    // centred again as soon as the window manager's frame is known, if that differs from the one
    // expected and the user has not moved the window yet; every later time where it was left.
    void show(const std::function<void()> &makeVisible);

Q_SIGNALS:
    // The window is on the screen for the first time, framed and painted.
    void firstExposed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Before the first show: centres the window with the frame it will get: the one the window
    // manager tells for the first window of a kind, else the one learnt from the windows before.
    void placeBeforeFirstShow();
    // Right after the first show: watches the window until it is on the screen and its frame
    // is known.
    void watchFirstShow();
    void veil();
    void unveil();
    // Seen once it stands where it was put.
    void checkArrival(const QWindow &window);
    // Centres the frame's corner, asking the window manager for it miss away, where it put the
    // frame that far from where it was asked.
    void placeCentred(const QMargins &frame, QPoint miss = {});
    void moveFrameTo(QPoint corner);
    void learnFrame();
    // Whether the frame, or the client area if the frame is not around it yet, stands where the
    // window was put.
    bool standsWherePut(const QWindow &window) const;

    QWidget &m_window;
    FrameMemory &m_frames;
    Frame m_kind;
    bool m_placed = false;
    bool m_exposed = false;
    // From the first show until the window manager's frame is known or the window is hidden.
    bool m_framing = false;
    // Where the frame's corner was put, and the frame the window was centred with.
    QPoint m_placedAt;
    QMargins m_placedWith;
    // Shown transparent until framed and centred with the frame; seen after its next move.
    bool m_veiled = false;
    bool m_unveilOnMove = false;
    static constexpr std::chrono::milliseconds unveilDeadline{1000};
};

} // namespace zorvanel::ui
