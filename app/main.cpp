// Zorvanel: opens the start window and runs until no window is left.
#include "platform.h"
#include "toolkit.h"
#include "window_set.h"

#include <QApplication>

int main(int argc, char *argv[]) {
    if (!zorvanel::ui::prepareDesktop())
        return 1;
    QApplication app(argc, argv);
    zorvanel::ui::desktopStarted();
    zorvanel::ui::setUpApplication();

    zorvanel::ui::WindowSet windows;
    QObject::connect(&windows, &zorvanel::ui::WindowSet::ended, &app, &QCoreApplication::quit);
    windows.start();
    return QApplication::exec();
}
