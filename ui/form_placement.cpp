#include "form_placement.h"

#include "frame_request.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace zorvanel::ui {

QRect centredFrame(QSize client, const QMargins &frame, const QRect &area) {
    QRect outer = QRect(QPoint(), client).marginsAdded(frame);
    outer.moveCenter(area.center());
    return outer;
}

FormPlacement::FormPlacement(QWidget &window, FrameMemory &frames, Frame kind)
    : QObject(&window)
    , m_window(window)
    , m_frames(frames)
    , m_kind(kind)
    , m_deadline(new QTimer(this)) {
    m_deadline->setSingleShot(true);
    m_deadline->setInterval(unveilDeadline);
    connect(m_deadline, &QTimer::timeout, this, &FormPlacement::unveil);
}

void FormPlacement::show(const std::function<void()> &makeVisible) {
    if (m_stage != Stage::Unshown) {
        makeVisible();
        return;
    }
    placeBeforeFirstShow();
    makeVisible();
    enter(Stage::Framing);
}

void FormPlacement::enter(Stage stage) {
    m_stage = stage;
    switch (stage) {
    case Stage::Unshown:
        break;
    case Stage::Framing:
        m_window.windowHandle()->installEventFilter(this);
        break;
    case Stage::Arriving:
        // Only a transparent window waits to be seen there; the others are seen already.
        if (!m_veiled)
            enter(Stage::Placed);
        break;
    case Stage::Placed:
        unveil();
        if (QWindow *window = m_window.windowHandle())
            window->removeEventFilter(this);
        break;
    }
}

void FormPlacement::placeBeforeFirstShow() {
    // The first window of a kind asks the window manager for its frame, so that it stands in its
    // place from the moment it appears.
    if (!m_frames.knows(m_kind)) {
        const std::optional<QMargins> told = askFrameBeforeShow(m_window);
        if (told && !told->isNull()) {
            m_frames.learn(m_kind, *told);
        } else if (told) {
            // A window manager that frames windows but does not tell the frame beforehand (KWin
            // on Wayland), or none at all.
            m_veiled = true;
            m_window.setWindowOpacity(0.0);
            m_deadline->start();
        }
    }
    placeCentred(m_frames.expected(m_kind));
}

void FormPlacement::unveil() {
    if (!m_veiled)
        return;
    m_veiled = false;
    m_deadline->stop();
    m_window.setWindowOpacity(1.0);
    // A window moved back while transparent has arrived as far as anyone can see.
    if (m_stage == Stage::Arriving)
        enter(Stage::Placed);
}

bool FormPlacement::eventFilter(QObject *watched, QEvent *event) {
    QWindow *window = m_window.windowHandle();
    if (watched != window)
        return QObject::eventFilter(watched, event);
    const QEvent::Type type = event->type();
    if (type == QEvent::Hide) {
        enter(Stage::Placed);
    } else if ((type == QEvent::Expose || type == QEvent::Move) && window->isExposed()) {
        if (m_stage == Stage::Framing) {
            learnFrame(*window);
        } else if (m_stage == Stage::Arriving && type == QEvent::Move &&
                   (window->position() - clientPlacedAt()).manhattanLength() <= 1) {
            // Rounding to the screen's pixels may leave the window a pixel off its place.
            enter(Stage::Placed);
        }
    }
    return QObject::eventFilter(watched, event);
}

void FormPlacement::learnFrame(const QWindow &window) {
    // Asked of the platform window: QWidget keeps a copy of the frame that may not have caught
    // up with the window manager yet.
    const QMargins told = window.frameMargins();
    // No frame at all until the window manager has framed the window: metacity, mutter and
    // openbox have framed it by the time it is first exposed, KWin only some moments later. Before
    // it, Qt may also find a frame with negative sides, which is none.
    if (told.isNull() || told.left() < 0 || told.top() < 0 || told.right() < 0 || told.bottom() < 0)
        return;
    // A transparent window has not been moved by anyone but the window manager, which put the
    // frame's corner where it was asked: the client area's distance from that corner is the
    // frame as it is drawn, whatever the window manager tells.
    if (m_veiled) {
        const QPoint seen = window.position() - m_placedAt;
        m_frames.learnUntold(told, QMargins(seen.x(), seen.y(), told.right(), told.bottom()));
    }
    const QMargins frame = m_frames.drawn(told);
    m_frames.learn(m_kind, frame);
    // Centred again if the frame is not the one it was centred with, unless the window no longer
    // stands where it was put: then the user has moved it already.
    if (frame == m_placedWith || !(m_veiled || standsWherePut(window))) {
        enter(Stage::Placed);
        return;
    }
    placeCentred(frame);
    enter(Stage::Arriving);
}

void FormPlacement::placeCentred(const QMargins &frame) {
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect outer = centredFrame(m_window.size(), frame, screen->availableGeometry());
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

QPoint FormPlacement::clientPlacedAt() const {
    return m_placedAt + QPoint(m_placedWith.left(), m_placedWith.top());
}

bool FormPlacement::standsWherePut(const QWindow &window) const {
    // KWin may tell the frame before it has put it around the window: the client area still
    // stands where it was put, and the frame's corner seems to stand a title bar higher.
    return window.framePosition() == m_placedAt || window.position() == clientPlacedAt();
}

} // namespace zorvanel::ui
