#include "page_windows.h"

#include "form_placement.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace zorvanel {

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
    if (event->type() == QEvent::Show)
        centre(*window);
    return QObject::eventFilter(watched, event);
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
