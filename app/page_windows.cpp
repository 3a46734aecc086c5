#include "page_windows.h"

#include "form_placement.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QScreen>
#include <QTouchEvent>
#include <QWidget>
#include <QWindow>

namespace zorvanel {

namespace {
bool isTouch(const QEvent &event) {
    return event.type() == QEvent::TouchBegin || event.type() == QEvent::TouchUpdate ||
           event.type() == QEvent::TouchEnd;
}
} // namespace

PageWindows::PageWindows(QObject *application)
    : QObject(application) {
    application->installEventFilter(this);
    if (QScreen *screen = QGuiApplication::primaryScreen())
        watchScreen(screen);
    connect(qApp, &QGuiApplication::primaryScreenChanged, this, &PageWindows::watchScreen);
}

void PageWindows::watchScreen(QScreen *screen) {
    connect(screen, &QScreen::availableGeometryChanged, this, &PageWindows::centreAll,
            Qt::UniqueConnection);
}

bool PageWindows::eventFilter(QObject *watched, QEvent *event) {
    if (watched->isWindowType() && isTouch(*event) &&
        touchesCloseBox(*static_cast<QWindow *>(watched), *static_cast<QTouchEvent *>(event)))
        return true;
    // Once a window is on the page, and after whatever else its exposure sets off: centred.
    if (event->type() == QEvent::Expose && watched->isWindowType()) {
        QPointer<QWindow> exposed = static_cast<QWindow *>(watched);
        QMetaObject::invokeMethod(
            this,
            [exposed] {
                if (exposed && exposed->isVisible())
                    if (auto *widget = QWidget::find(exposed->winId()))
                        centre(*widget);
            },
            Qt::QueuedConnection);
        return QObject::eventFilter(watched, event);
    }
    if (!watched->isWidgetType() || !static_cast<QWidget *>(watched)->isWindow())
        return QObject::eventFilter(watched, event);
    auto *window = static_cast<QWidget *>(watched);
    // QWidget::show() asks the platform for the state a window starts in; the WebAssembly
    // platform answers full-screen for every window that is not a dialog or a tool window. The
    // state is set before the window is created, and taken back here before it is.
    if (event->type() == QEvent::WindowStateChange &&
        window->windowState().testFlag(Qt::WindowFullScreen))
        window->setWindowState(window->windowState() & ~Qt::WindowFullScreen);
    // The platform draws a title bar's close box only beside a system menu: a tool window that
    // asks for a close box gets the menu too, on its window alone, so that the close box works
    // as on a desktop.
    if (event->type() == QEvent::Show) {
        QWindow *handle = window->windowHandle();
        if (handle && handle->flags().testFlag(Qt::WindowCloseButtonHint))
            handle->setFlags(handle->flags() | Qt::WindowSystemMenuHint);
        centre(*window);
    }
    return QObject::eventFilter(watched, event);
}

bool PageWindows::touchesCloseBox(QWindow &window, const QTouchEvent &touch) {
    // The platform answers the mouse on the close boxes it draws, but gives a finger to the
    // window as a touch, which a window does not take on its frame: a finger pressed on a close
    // box and lifted there closes the window, as a click does.
    if (touch.pointCount() != 1)
        return false;
    const QEventPoint &finger = touch.points().constFirst();
    if (!inCloseBox(window, finger.pressPosition()))
        return false;
    if (touch.type() == QEvent::TouchEnd && inCloseBox(window, finger.position())) {
        // Closed once the touch is delivered, as the window may go with it.
        QPointer<QWindow> touched = &window;
        QMetaObject::invokeMethod(
            &window,
            [touched] {
                if (touched)
                    touched->close();
            },
            Qt::QueuedConnection);
    }
    return true;
}

bool PageWindows::inCloseBox(const QWindow &window, QPointF point) {
    // The platform draws the close box at the right end of the title bar, as high as the bar
    // and as wide as it is high; the bar stands between the frame's top border and the border
    // above the client area, each as wide as the frame's side.
    const QMargins frame = window.frameMargins();
    if (window.flags().testFlag(Qt::FramelessWindowHint) || frame.top() <= 2 * frame.left())
        return false;
    const int bar = frame.top() - 2 * frame.left();
    const QRectF box(window.width() + frame.right() - frame.left() - bar,
                     -frame.top() + frame.left(), bar, bar);
    return box.contains(point);
}

void PageWindows::centreAll() {
    // A hidden window is centred when it shows again.
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->isVisible())
            centre(*window);
    }
}

void PageWindows::centre(QWidget &window) {
    // Every show centres the window in the page as it is now, and so does every change of the
    // page's size. The platform takes every position as the client area's, also one given for
    // the frame: the client area is placed, inside the frame the platform draws.
    QWindow *handle = window.windowHandle();
    const QScreen *screen = window.screen();
    if (!handle || !screen)
        return;
    const QRect page = screen->availableGeometry();
    const QMargins frame = handle->frameMargins();
    QRect outer = ui::centredFrame(handle->size(), frame, page);
    // A window larger than the page keeps its title bar, and so its close box, in the page.
    outer.moveTop(std::max(outer.top(), page.top()));
    handle->setPosition(outer.topLeft() + QPoint(frame.left(), frame.top()));
}

} // namespace zorvanel
