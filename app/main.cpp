// Zorvanel: opens the start window and runs until no window is left.
#include "application.h"
#include "command_line.h"
#include "platform.h"
#include "window_set.h"

#include <QApplication>

#include <iostream>

int main(int argc, char *argv[]) {
    if (const std::optional<int> status =
            zorvanel::answerArguments({argv + 1, argv + argc}, std::cout, std::cerr))
        return *status;
    if (!zorvanel::prepareDesktop())
        return 1;
    QApplication app(argc, argv);
    zorvanel::desktopStarted();
    zorvanel::ui::setUpApplication();

    zorvanel::ui::WindowSet windows;
    QObject::connect(&windows, &zorvanel::ui::WindowSet::ended, &app, zorvanel::endProgram);
    windows.start();
    return QApplication::exec();
}
