#include "form_placement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace zorvanel::ui {

FormPlacement::FormPlacement(QWidget &window, FrameMemory &frames, Frame kind)
    : QObject(&window)
    , m_window(window)
    , m_frames(frames)
    , m_kind(kind) {}

void FormPlacement::show(const std::function<void()> &makeVisible) {
    const bool first = !m_placed;
    if (first)
        placeBeforeFirstShow();
    makeVisible();
    if (first)
        watchFirstShow();
}

void FormPlacement::placeBeforeFirstShow() {
    m_placed = true;
    placeCentred(m_frames.expected(m_kind));
}

void FormPlacement::watchFirstShow() {
    m_framing = true;
    m_window.windowHandle()->installEventFilter(this);
}

void FormPlacement::placeCentred(const QMargins &frame) {
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        QRect outer = m_window.rect().marginsAdded(frame);
        outer.moveCenter(screen->availableGeometry().center());
        moveFrameTo(outer.topLeft());
        m_placedAt = outer.topLeft();
        m_placedWith = frame;
    }
}

void FormPlacement::moveFrameTo(QPoint corner) {
    // Every move gives the corner of the frame, before the window is on the screen and after
    // alike, so that Qt tells the window manager the same kind of position at every show: the
    // frame's corner, with north-west gravity. A frame-exclusive move would switch the window to
    // its client area's corner with static gravity for good; mutter and metacity leave a hidden
    // window's client area at its frame's corner, which Qt hands back at the next show as the
    // client area's place, and the window would rise by its title bar at every show.
    if (QWindow *window = m_window.windowHandle())
        window->setFramePosition(corner);
    else
        m_window.move(corner);
}

bool FormPlacement::eventFilter(QObject *watched, QEvent *event) {
    QWindow *window = m_window.windowHandle();
    if (watched == window) {
        const QEvent::Type type = event->type();
        if ((type == QEvent::Expose || type == QEvent::Move) && window->isExposed()) {
            if (m_framing)
                learnFrame();
            if (!m_exposed) {
                m_exposed = true;
                Q_EMIT firstExposed();
            }
        } else if (type == QEvent::Hide) {
            m_framing = false;
        }
        if (!m_framing && m_exposed)
            watched->removeEventFilter(this);
    }
    return QObject::eventFilter(watched, event);
}

void FormPlacement::learnFrame() {
    QWindow *window = m_window.windowHandle();
    // Asked of the platform window: QWidget keeps a copy of the frame that may not have caught
    // up with the window manager yet.
    const QMargins frame = window->frameMargins();
    // No frame at all until the window manager has framed the window: metacity, mutter and
    // openbox have framed it by the time it is first exposed, KWin only some moments later.
    if (frame.isNull())
        return;
    m_framing = false;
    m_frames.learn(m_kind, frame);
    // Centred again if the frame is not the one it was centred with, unless the window no longer
    // stands where it was put: then the user has moved it already.
    if (frame != m_placedWith && standsWherePut(*window))
        placeCentred(frame);
}

bool FormPlacement::standsWherePut(const QWindow &window) const {
    // KWin may tell the frame before it has put it around the window: the client area still
    // stands where it was put, and the frame's corner seems to stand a title bar higher.
    const QPoint clientPlacedAt = m_placedAt + QPoint(m_placedWith.left(), m_placedWith.top());
    return window.framePosition() == m_placedAt || window.position() == clientPlacedAt;
}

} // namespace zorvanel::ui
