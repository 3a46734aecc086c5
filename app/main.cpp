// Zorvanel: opens the start window and runs until no window is left.
#include "application.h"
#include "platform.h"
#include "window_set.h"

#include <QApplication>

int main(int argc, char *argv[]) {
    if (const std::optional<int> status = zorvanel::answerCommandLine({argv + 1, argv + argc}))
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
