// One whole session on the program's own event loop, as main() runs it: start, two games by
// mouse, the way out, and the farewell window's close box. Exits 0 once the program has ended by
// itself with no window left, 1 otherwise. Small and scripted, so that a memory checker can run
// it (README, "Development checks").
#include "toolkit.h"
#include "window_set.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <cstdio>

using namespace zorvanel::ui;

namespace {

constexpr int GreetingMilliseconds = 200;
constexpr int GiveUpMilliseconds = 120000; // generous: memory checkers are slow

Form *visibleForm(const WindowSet &windows) {
    for (int n = 1; n <= WindowSet::FormCount; ++n) {
        if (Form *form = windows.loaded(n); form && form->isVisible())
            return form;
    }
    return nullptr;
}

// Moves onto the visible window's button and clicks it, through the window as a mouse does.
void click(const WindowSet &windows, const char *name) {
    Form *form = visibleForm(windows);
    auto *button = form ? form->findChild<QPushButton *>(QString::fromLatin1(name)) : nullptr;
    if (!button || !button->isVisible()) {
        std::fprintf(stderr, "no visible button %s\n", name);
        QCoreApplication::exit(1);
        return;
    }
    const QPoint at = button->geometry().center();
    QTest::mouseMove(form->windowHandle(), at);
    QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {}, at);
}

void playGame(const WindowSet &windows, const char *answers) {
    click(windows, "Command1");
    for (const char *answer = answers; *answer; ++answer)
        click(windows, *answer == 'Y' ? "Command1" : "Command2");
}

} // namespace

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    setUpApplication();

    WindowSet windows;
    QObject::connect(&windows, &WindowSet::ended, &app, &QCoreApplication::quit);
    windows.start();

    QTimer::singleShot(0, &windows, [&windows] {
        playGame(windows, "YNYYNYN");
        click(windows, "Command4"); // again
        playGame(windows, "YYYYYYY");
        click(windows, "Command3"); // the runaway button gives way
        click(windows, "Command5"); // exit
        // The greeting runs a while before the user closes the window.
        QTimer::singleShot(GreetingMilliseconds, &windows, [&windows] {
            if (Form *farewell = visibleForm(windows); farewell && farewell == windows.loaded(10))
                farewell->windowHandle()->close();
        });
    });
    QTimer::singleShot(GiveUpMilliseconds, &app, [] { QCoreApplication::exit(1); });

    const int status = QApplication::exec();
    if (status != 0 || !windows.hasEnded() || windows.loadedCount() != 0) {
        std::fprintf(stderr, "the session did not end the program (%d windows loaded)\n",
                     windows.loadedCount());
        return 1;
    }
    return 0;
}
