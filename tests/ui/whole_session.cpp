// One whole session on the program's own event loop, as main() runs it: start, two games by
// mouse with the results they show, the runaway button, the way out, and the farewell window's
// close box. Exits 0 once the program has ended by itself with no window left after showing
// what it should, 1 otherwise. Small and scripted, so that a memory checker can run
// it (docs/testing.md, valgrind).
#include "application.h"
#include "page_window.h"
#include "result_window.h"
#include "start_window.h"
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
void click(const WindowSet &windows, const QString &name) {
    Form *form = visibleForm(windows);
    auto *button = form ? form->findChild<QPushButton *>(name) : nullptr;
    if (!button || !button->isVisible()) {
        std::fprintf(stderr, "no visible button %s\n", qPrintable(name));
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

// Whether the result window's control of that name is visible.
bool shown(const WindowSet &windows, const QString &control) {
    const Form *result = windows.loaded(ResultWindow::Number);
    const QWidget *widget = result ? result->findChild<QWidget *>(control) : nullptr;
    return widget && widget->isVisible();
}

// The result window is the one shown, with that text and the heading shown or not.
void expectResult(const WindowSet &windows, const QString &text, bool heading) {
    const Form *form = visibleForm(windows);
    expect(form && form == windows.loaded(ResultWindow::Number), "the result window");
    const auto *result = form ? form->findChild<QLabel *>(ResultWindow::ResultLabel) : nullptr;
    expect(result && result->text() == text, "the result");
    expect(shown(windows, ResultWindow::HeadingLabel) == heading, "the heading shown or hidden");
}

void playGame(const WindowSet &windows, const char *answers) {
    click(windows, StartWindow::StartButton);
    for (const char *answer = answers; *answer; ++answer)
        click(windows, *answer == 'Y' ? PageWindow::YesButton : PageWindow::NoButton);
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
        click(windows, ResultWindow::AgainButton);
        playGame(windows, "YYYYYYY"); // 127
        expectResult(windows, QStringLiteral("راجع نفسك"), false);
        // The pointer on "wrong" right of "correct" sends it left of it; the click there finds
        // no button and changes nothing else.
        click(windows, ResultWindow::WrongRightButton);
        expect(!shown(windows, ResultWindow::WrongRightButton) &&
                   shown(windows, ResultWindow::WrongLeftButton),
               "\"wrong\" moved to the left of \"correct\"");
        expectResult(windows, QStringLiteral("راجع نفسك"), false);
        click(windows, ResultWindow::ExitButton);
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
