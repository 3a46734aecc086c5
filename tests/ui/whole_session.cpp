// One whole session on the program's own event loop, as main() runs it: start, two games by
// mouse with the results they show, the runaway button, the way out, and the farewell window's
// close box. Exits 0 once the program has ended by itself with no window left after showing
// what it should, 1 otherwise. Small and scripted, so that a memory checker can run
// it (README, "Development checks").
#include "application.h"
#include "window_set.h"

#include <QApplication>
#include <QLabel>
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

// Set when the person saw something other than what the session expects; the session then
// ends with status 1.
bool sawWrong = false;

void expect(bool seen, const char *what) {
    if (!seen) {
        std::fprintf(stderr, "not seen: %s\n", what);
        sawWrong = true;
    }
}

bool shown(const WindowSet &windows, const char *control) {
    const QWidget *widget =
        windows.loaded(9) ? windows.loaded(9)->findChild<QWidget *>(QString::fromLatin1(control))
                          : nullptr;
    return widget && widget->isVisible();
}

// The result window is the one shown, with that text and the heading shown or not.
void expectResult(const WindowSet &windows, const QString &text, bool heading) {
    const Form *form = visibleForm(windows);
    expect(form && form == windows.loaded(9), "the result window");
    const auto *result = form ? form->findChild<QLabel *>(QStringLiteral("Label1")) : nullptr;
    expect(result && result->text() == text, "the result");
    expect(shown(windows, "Label2") == heading, "the heading shown or hidden");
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
        playGame(windows, "YNYYNYN"); // 1 + 4 + 8 + 32
        expectResult(windows, QStringLiteral("45"), true);
        click(windows, "Command4");   // again
        playGame(windows, "YYYYYYY"); // 127
        expectResult(windows, QStringLiteral("راجع نفسك"), false);
        // The pointer on "wrong" right of "correct" sends it left of it; the click there finds
        // no button and changes nothing else.
        click(windows, "Command3");
        expect(!shown(windows, "Command3") && shown(windows, "Command2"),
               "\"wrong\" moved to the left of \"correct\"");
        expectResult(windows, QStringLiteral("راجع نفسك"), false);
        click(windows, "Command5"); // exit
        // The greeting runs a while before the user closes the window.
        QTimer::singleShot(GreetingMilliseconds, &windows, [&windows] {
            if (Form *farewell = visibleForm(windows); farewell && farewell == windows.loaded(10))
                farewell->windowHandle()->close();
        });
    });
    QTimer::singleShot(GiveUpMilliseconds, &app, [] { QCoreApplication::exit(1); });

    const int status = QApplication::exec();
    if (sawWrong)
        return 1;
    if (status != 0 || !windows.hasEnded() || windows.loadedCount() != 0) {
        std::fprintf(stderr, "the session did not end the program (%d windows loaded)\n",
                     windows.loadedCount());
        return 1;
    }
    return 0;
}
