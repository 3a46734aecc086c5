#include "form_placement.h"

#include "frame_request.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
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
    // The first window of a kind asks the window manager for its frame, so that it stands in its
    // place from the moment it appears.
    if (!m_frames.knows(m_kind)) {
        const std::optional<QMargins> told = askFrameBeforeShow(m_window);
        if (told && !told->isNull())
            m_frames.learn(m_kind, *told);
        else if (told)
            veil();
    }
    placeCentred(m_frames.expected(m_kind));
}

void FormPlacement::veil() {
    // A window manager that frames windows but does not tell the frame beforehand (KWin on
    // Wayland): the window is shown transparent, and seen only once it is framed and centred
    // with its frame, so that nobody sees it move. Seen in any case after a while, should the
    // frame never come (no window manager at all).
    m_veiled = true;
    m_window.setWindowOpacity(0.0);
    QTimer::singleShot(unveilDeadline, this, &FormPlacement::unveil);
}

void FormPlacement::unveil() {
    if (!m_veiled)
        return;
    m_veiled = false;
    m_unveilOnMove = false;
    m_window.setWindowOpacity(1.0);
}

void FormPlacement::watchFirstShow() {
    m_framing = true;
    m_window.windowHandle()->installEventFilter(this);
}

void FormPlacement::placeCentred(const QMargins &frame, QPoint miss) {
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        QRect outer = m_window.rect().marginsAdded(frame);
        outer.moveCenter(screen->availableGeometry().center());
        moveFrameTo(outer.topLeft() - miss);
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
            if (m_unveilOnMove && type == QEvent::Move)
                checkArrival(*window);
            if (m_framing)
                learnFrame();
            if (!m_exposed) {
                m_exposed = true;
                Q_EMIT firstExposed();
            }
        } else if (type == QEvent::Hide) {
            m_framing = false;
            unveil();
        }
        if (!m_framing && m_exposed && !m_veiled)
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
    // openbox have framed it by the time it is first exposed, KWin only some moments later. Before
    // it, Qt may also find a frame with negative sides, which is none.
    if (frame.isNull() || frame.left() < 0 || frame.top() < 0 || frame.right() < 0 ||
        frame.bottom() < 0)
        return;
    m_framing = false;
    m_frames.learn(m_kind, frame);
    // Centred again if the frame is not the one it was centred with, unless the window no longer
    // stands where it was put: then the user has moved it already.
    // A transparent window has not been moved by the user: the window manager moved it while it
    // framed it.
    if (frame != m_placedWith && (m_veiled || standsWherePut(*window))) {
        // KWin on Wayland, with X11 programs scaling themselves, puts the frame a title bar
        // lower than asked (it takes its title bar at twice the height it draws): where it
        // missed the first place, the window is asked as much higher.
        const QPoint miss = m_veiled ? window->framePosition() - m_placedAt : QPoint();
        placeCentred(frame, miss);
        // Seen once it has moved there.
        m_unveilOnMove = true;
        QTimer::singleShot(unveilDeadline, this, &FormPlacement::unveil);
    } else {
        unveil();
    }
}

void FormPlacement::checkArrival(const QWindow &window) {
    // Rounding to the screen's pixels may leave the frame a pixel off its place.
    if ((window.framePosition() - m_placedAt).manhattanLength() <= 1)
        unveil();
}

bool FormPlacement::standsWherePut(const QWindow &window) const {
    // KWin may tell the frame before it has put it around the window: the client area still
    // stands where it was put, and the frame's corner seems to stand a title bar higher.
    const QPoint clientPlacedAt = m_placedAt + QPoint(m_placedWith.left(), m_placedWith.top());
    return window.framePosition() == m_placedAt || window.position() == clientPlacedAt;
}

} // namespace zorvanel::ui
