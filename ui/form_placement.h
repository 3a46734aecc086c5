#pragma once

#include "frame_memory.h"

#include <QObject>
#include <QPoint>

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
    // Before the first show: centres the window with the frame it will likely get.
    void placeBeforeFirstShow();
    // Right after the first show: watches the window until it is on the screen and its frame
    // is known.
    void watchFirstShow();
    void placeCentred(const QMargins &frame);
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
};

} // namespace zorvanel::ui
