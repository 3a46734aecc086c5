// Plays one game and takes a picture of each of the ten windows as a person sees it, frame
// included. Run under an X server with a window manager (scripts/screenshots does that).
#include "application.h"
#include "card_window.h"
#include "farewell_window.h"
#include "range_window.h"
#include "result_window.h"
#include "start_window.h"
#include "window_set.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <cstdio>

using namespace zorvanel::ui;

namespace {

void wait(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Waits until the window is on the screen with its frame, active, and has stopped moving:
// exposed, and its frame the same at three looks in a row. A loaded machine only makes this take
// longer.
void settle(QWidget &window) {
    QRect last;
    int same = 0;
    for (int looks = 0; looks < 200 && same < 3; ++looks) {
        wait(50);
        const QWindow *handle = window.windowHandle();
        const QRect frame = window.frameGeometry();
        const bool shown =
            handle && handle->isExposed() && window.isActiveWindow() && frame != window.geometry();
        same = shown && frame == last ? same + 1 : 0;
        last = frame;
    }
}

void shoot(QWidget &window, const QString &path) {
    settle(window);
    const QRect frame = window.frameGeometry();
    const QPixmap picture =
        window.screen()->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height());
    if (!picture.save(path))
        std::fprintf(stderr, "could not write %s\n", qPrintable(path));
    else
        std::printf("%s\n", qPrintable(path));
}

void press(QWidget &window, QLatin1StringView button) {
    window.findChild<QPushButton *>(button)->click();
}

} // namespace

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    setUpApplication();
    const QString dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("docs");
    const QString suffix = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    QDir().mkpath(dir);
    const auto file = [&](const QString &name) -> QString {
        return dir + u'/' + name + suffix + u".png";
    };

    WindowSet windows;
    windows.start();
    shoot(windows.startWindow(), file(QStringLiteral("form8-start")));
    press(windows.startWindow(), StartWindow::StartButton);

    // Honest answers for 45: yes, no, yes, yes, no, yes, no.
    const char *answers = "YNYYNYN";
    for (int page = 1; page <= 7; ++page) {
        PageWindow &window = windows.pageWindow(page);
        shoot(window, file(QStringLiteral("form%1-page%1").arg(page)));
        press(window, answers[page - 1] == 'Y' ? PageWindow::YesButton : PageWindow::NoButton);
    }
    shoot(windows.resultWindow(), file(QStringLiteral("form9-result")));

    // A second game with contradictory answers ends with the reproach.
    press(windows.resultWindow(), ResultWindow::AgainButton);
    press(windows.startWindow(), StartWindow::StartButton);
    for (int page = 1; page <= 7; ++page)
        press(windows.pageWindow(page), PageWindow::YesButton);
    shoot(windows.resultWindow(), file(QStringLiteral("form9-result-check-yourself")));

    press(windows.resultWindow(), ResultWindow::ExitButton);
    wait(1500); // let the greeting scroll into view
    shoot(windows.farewellWindow(), file(QStringLiteral("form10-farewell")));
    return 0;
}
