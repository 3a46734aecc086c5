#include "page_windows.h"

#include <QApplication>
#include <QEvent>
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
    }
    return QObject::eventFilter(watched, event);
}

void PageWindows::centreAll() {
    // The hidden windows too: each shows again where it was left, which is then the middle of
    // the page as it is now.
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->testAttribute(Qt::WA_WState_Created))
            centre(*window);
    }
}

void PageWindows::centre(QWidget &window) {
    const QScreen *screen = window.screen();
    if (!screen)
        return;
    QRect outer = window.frameGeometry();
    outer.moveCenter(screen->availableGeometry().center());
    // A window larger than the page keeps its title bar, and so its close box, in the page.
    window.move(outer.left(), std::max(outer.top(), screen->availableGeometry().top()));
}

} // namespace zorvanel
