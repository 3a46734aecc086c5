// Zorvanel: opens the start window and runs until no window is left.
#include "toolkit.h"
#include "window_set.h"

#include <QApplication>

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zorvanel"));
    // Lets the desktop match the windows to the installed desktop entry and its icon.
    QApplication::setDesktopFileName(QStringLiteral("io.github.zorvanel.Zorvanel"));
    QApplication::setWindowIcon(zorvanel::ui::programIcon());
    // Hiding a window between games is not closing it: the window set says when we are done.
    QApplication::setQuitOnLastWindowClosed(false);
    zorvanel::ui::installFontSubstitutions();

    zorvanel::ui::WindowSet windows;
    QObject::connect(&windows, &zorvanel::ui::WindowSet::ended, &app, &QCoreApplication::quit);
    windows.start();
    return QApplication::exec();
}
