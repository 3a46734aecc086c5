// The ten windows as one program: whole games by mouse, which windows exist when, one visible
// window at a time, the exit sequence and the close boxes.
#include "ui_test_support.h"

#include <QLabel>
#include <QScreen>
#include <QSignalSpy>
#include <QWindow>

#include <cmath>

using namespace zorvanel::ui;
using namespace zorvanel::ui::test;
using namespace Qt::StringLiterals;

namespace {

// The frame as the window system has drawn it.
QMargins frameMargins(const QWidget &window) {
    return window.windowHandle()->frameMargins();
}
QRect frameGeometry(const QWidget &window) {
    return window.windowHandle()->frameGeometry();
}

// How far the centre of the whole window, frame included, lies from the centre of the screen's
// free area, in whole pixels; a window of odd size may stand half a pixel off.
QPoint offCentre(const QWidget &window) {
    const QPointF off = QRectF(frameGeometry(window)).center() -
                        QRectF(window.screen()->availableGeometry()).center();
    return {int(std::trunc(off.x())), int(std::trunc(off.y()))};
}

// Writes down, in the order they happen, every show and hide of the program's windows and the
// end of each window that is loaded when it starts listening ("show Form2", "hide Form1",
// "unload Form1").
class WindowEvents : public QObject {
public:
    explicit WindowEvents(const WindowSet &windows) {
        for (int n = 1; n <= WindowSet::FormCount; ++n) {
            if (Form *form = windows.loaded(n)) {
                connect(form, &QObject::destroyed, this, [this, name = form->objectName()] {
                    log << QStringLiteral("unload ") + name;
                });
            }
        }
        qApp->installEventFilter(this);
    }
    ~WindowEvents() override { qApp->removeEventFilter(this); }
    WindowEvents(const WindowEvents &) = delete;
    WindowEvents &operator=(const WindowEvents &) = delete;

    // What has happened since the last call.
    QStringList take() { return std::exchange(log, {}); }

    // Called on every show of a window, before the shown window is written down.
    std::function<void(const Form &)> whenShown = [](const Form &) {};

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        const auto *form = qobject_cast<Form *>(watched);
        if (form && event->type() == QEvent::Show) {
            whenShown(*form);
            log << QStringLiteral("show ") + form->objectName();
        } else if (form && event->type() == QEvent::Hide) {
            log << QStringLiteral("hide ") + form->objectName();
        }
        return false;
    }

private:
    QStringList log;
};

} // namespace

class WindowSetTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { initProgram(); }
    void cleanup();
    void wholeGamesByMouse_data();
    void wholeGamesByMouse();
    void windowsAreCreatedOnFirstUse();
    void secondGameReusesEveryWindowInItsPlace();
    void windowsAreCentredWhenFirstShown();
    void plainShowCentresAndDescribes();
    void nextWindowIsShownBeforeItsOwnIsHidden_data();
    void nextWindowIsShownBeforeItsOwnIsHidden();
    void exitShowsFarewellThenUnloadsInOrder();
    void closeBoxEndsTheProgram_data();
    void closeBoxEndsTheProgram();
};

// No window may outlive its test.
void WindowSetTest::cleanup() {
    Program::flushDeletes();
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

void WindowSetTest::wholeGamesByMouse_data() {
    QTest::addColumn<QString>("answers");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("heading");
    const QString reproach = QStringLiteral("راجع نفسك");
    QTest::newRow("honest 0") << "NNNNNNN"
                              << "0" << true;
    QTest::newRow("honest 1") << "YNNNNNN"
                              << "1" << true;
    QTest::newRow("honest 45") << "YNYYNYN"
                               << "45" << true;
    QTest::newRow("honest 63") << "YYYYYYN"
                               << "63" << true;
    QTest::newRow("honest 64") << "NNNNNNY"
                               << "64" << true;
    QTest::newRow("honest 89") << "YNNYYNY"
                               << "89" << true;
    QTest::newRow("honest 90, total 93") << "YNYYYNY"
                                         << "90" << true;
    QTest::newRow("total 91") << "YYNYYNY"
                              << "91" << true;
    QTest::newRow("total 92") << "NNYYYNY"
                              << "92" << true;
    QTest::newRow("total 94") << "NYYYYNY" << reproach << false;
    QTest::newRow("total 127") << "YYYYYYY" << reproach << false;
}

void WindowSetTest::wholeGamesByMouse() {
    QFETCH(QString, answers);
    QFETCH(QString, shown);
    QFETCH(bool, heading);
    Program program;
    QCOMPARE(program.visible(), program.windows->loaded(8));
    Form *page = program.click(StartWindow::StartButton);
    for (int p = 1; p <= 7; ++p) {
        QVERIFY2(page, "exactly one window must be visible");
        QCOMPARE(page->objectName(), QStringLiteral("Form%1").arg(p));
        page = program.click(answers[p - 1] == u'Y' ? PageWindow::YesButton : PageWindow::NoButton);
    }
    QVERIFY(page);
    QCOMPARE(page->objectName(), QStringLiteral("Form9"));
    QCOMPARE(page->findChild<QLabel *>(ResultWindow::ResultLabel)->text(), shown);
    QCOMPARE(page->findChild<QLabel *>(ResultWindow::HeadingLabel)->isVisible(), heading);
}

void WindowSetTest::windowsAreCreatedOnFirstUse() {
    Program program;
    const auto loadedNames = [&] {
        QStringList names;
        for (int n = 1; n <= WindowSet::FormCount; ++n) {
            if (program.windows->loaded(n))
                names << QString::number(n);
        }
        return names.join(u',');
    };
    QCOMPARE(loadedNames(), QStringLiteral("8"));
    // Once the start window is up, page 1's texts are prepared, but not its window.
    QVERIFY(QTest::qWaitForWindowExposed(program.visible()));
    QCoreApplication::sendPostedEvents();
    QCOMPARE(loadedNames(), QStringLiteral("8"));
    QCOMPARE(QApplication::topLevelWidgets().size(), 1);
    program.click(StartWindow::StartButton);
    QCOMPARE(loadedNames(), QStringLiteral("1,8"));
    const QStringList afterEachPage{QStringLiteral("1,2,8"),
                                    QStringLiteral("1,2,3,8"),
                                    QStringLiteral("1,2,3,4,8"),
                                    QStringLiteral("1,2,3,4,5,8"),
                                    QStringLiteral("1,2,3,4,5,6,8"),
                                    QStringLiteral("1,2,3,4,5,6,7,8"),
                                    QStringLiteral("1,2,3,4,5,6,7,8,9")};
    for (const QString &expected : afterEachPage) {
        program.click(PageWindow::NoButton);
        QCOMPARE(loadedNames(), expected);
    }
}

void WindowSetTest::secondGameReusesEveryWindowInItsPlace() {
    Program program;
    program.playByMouse(QStringLiteral("YYYYYYY"));
    QList<Form *> first;
    for (int n = 1; n <= 9; ++n)
        first << program.windows->loaded(n);

    // The user moves the result window and, in the next game, the start window.
    program.visible()->move(23, 31);
    QCOMPARE(program.click(ResultWindow::AgainButton)->objectName(), QStringLiteral("Form8"));
    program.visible()->move(57, 45);
    program.playByMouse(QStringLiteral("NNNNNNN"));
    QCOMPARE(program.visible()->pos(), QPoint(23, 31));
    QCOMPARE(program.click(ResultWindow::AgainButton)->pos(), QPoint(57, 45));

    for (int n = 1; n <= 9; ++n)
        QCOMPARE(program.windows->loaded(n), first[n - 1]);
    QCOMPARE(program.windows->loadedCount(), 9);
}

// On a desktop with a window manager (run on the xcb platform) a title bar makes the frame
// thicker at the top than at the bottom, and a window centred by its client area stands low.
// The window manager frames a window only after it is shown, hence the waits.
void WindowSetTest::windowsAreCentredWhenFirstShown() {
    const bool titleBars = QGuiApplication::platformName() == u"xcb";
    // On Windows the frame is known before the window shows: it stands centred as it shows,
    // before any event of its own has come. Offscreen, a frame is known at once; anything the
    // window does once it is up takes little.
    const bool knownBeforeShow = QGuiApplication::platformName() == u"windows";
    const int wait = titleBars ? 5000 : 1000;
    Program program;
    const auto checkCentred = [&] {
        const Form *window = program.visible();
        QVERIFY(window);
        if (titleBars) {
            const bool titled = QTest::qWaitFor(
                [&] { return frameMargins(*window).top() > frameMargins(*window).bottom(); }, wait);
            QVERIFY2(titled, "no title bar: is a window manager running?");
        }
        const auto isCentred = [&] { return offCentre(*window).manhattanLength() == 0; };
        const bool centred = knownBeforeShow ? isCentred() : QTest::qWaitFor(isCentred, wait);
        QVERIFY2(centred,
                 qPrintable(QStringLiteral("%1: frame %2, off the screen's centre by %3,%4")
                                .arg(window->objectName(), describe(frameGeometry(*window)))
                                .arg(offCentre(*window).x())
                                .arg(offCentre(*window).y())));
    };
    // Every kind of window: start, card, range, result (a tool window) and farewell.
    checkCentred();
    const QLatin1StringView yes = PageWindow::YesButton;
    const QLatin1StringView no = PageWindow::NoButton;
    for (const QLatin1StringView next :
         {StartWindow::StartButton, yes, no, yes, yes, yes, no, yes, ResultWindow::ExitButton}) {
        if (QTest::currentTestFailed())
            return;
        program.click(next);
        checkCentred();
    }
    QCOMPARE(program.visible()->objectName(), QStringLiteral("Form10"));
}

// However a window is shown, by the game or by a plain show() as any code that holds a QWidget
// shows it, it is centred the first time and tells a screen reader the texts it shows.
void WindowSetTest::plainShowCentresAndDescribes() {
    Program program;
    FarewellWindow &farewell = program.windows->farewellWindow();
    farewell.show();
    QVERIFY(QTest::qWaitForWindowExposed(&farewell));
    const bool centred =
        QTest::qWaitFor([&] { return offCentre(farewell).manhattanLength() == 0; }, 1000);
    QVERIFY2(centred, qPrintable(describe(frameGeometry(farewell))));
    QCOMPARE(farewell.accessibleDescription(),
             QStringLiteral("المهندس Varnesh يحيكم ويتمنى لكم وقتاً ممتعاً مع هذا البرنامج"));
}

void WindowSetTest::nextWindowIsShownBeforeItsOwnIsHidden_data() {
    QTest::addColumn<QString>("answer"); // the button every page is answered with
    QTest::newRow("yes") << QString(PageWindow::YesButton);
    QTest::newRow("no") << QString(PageWindow::NoButton);
}

// Within each click, the next window appears first and the clicked one goes away last: in the
// first game, when the next window is created, and in the second, when it is shown again.
void WindowSetTest::nextWindowIsShownBeforeItsOwnIsHidden() {
    QFETCH(QString, answer);
    Program program;
    WindowEvents events(*program.windows);
    // From window "Form<own>", a click on its button `name`: window "Form<next>" is shown, then
    // "Form<own>" hidden.
    const auto clickFrom = [&](int own, const QString &name, int next) {
        QCOMPARE(program.visible()->objectName(), formName(own));
        program.click(name);
        QCOMPARE(events.take(), (QStringList{u"show " + formName(next), u"hide " + formName(own)}));
    };
    for (int game = 1; game <= 2; ++game) {
        clickFrom(8, StartWindow::StartButton, 1);
        for (int page = 1; page <= 6; ++page)
            clickFrom(page, answer, page + 1);
        clickFrom(7, answer, 9);
        clickFrom(9, ResultWindow::AgainButton, 8);
    }
}

void WindowSetTest::exitShowsFarewellThenUnloadsInOrder() {
    Program program;
    QSignalSpy ended(program.windows.get(), &WindowSet::ended);
    program.playByMouse(QStringLiteral("YNYYNYN"));

    WindowEvents events(*program.windows);
    int loadedWhenShown = -1;
    events.whenShown = [&](const Form &) { loadedWhenShown = program.windows->loadedCount(); };
    Form *farewell = program.click(ResultWindow::ExitButton);
    Program::flushDeletes();

    // The farewell window appears while all nine others are still loaded; then Form1 to Form9
    // go, in that order.
    const QStringList happened = events.take();
    QVERIFY(!happened.isEmpty());
    QCOMPARE(happened.front(), QStringLiteral("show Form10"));
    QCOMPARE(loadedWhenShown, 10);
    QStringList unloaded;
    for (const QString &event : happened) {
        if (event.startsWith(u"unload "))
            unloaded << event.mid(7);
    }
    QCOMPARE(unloaded, (QStringList{u"Form1"_s, u"Form2"_s, u"Form3"_s, u"Form4"_s, u"Form5"_s,
                                    u"Form6"_s, u"Form7"_s, u"Form8"_s, u"Form9"_s}));

    QVERIFY(farewell);
    QCOMPARE(farewell->objectName(), QStringLiteral("Form10"));
    QCOMPARE(program.windows->loadedCount(), 1);
    QCOMPARE(QApplication::topLevelWidgets().size(), 1);
    QCOMPARE(ended.count(), 0);

    farewell->close();
    QCOMPARE(ended.count(), 1);
    QCOMPARE(program.windows->loadedCount(), 0);
}

void WindowSetTest::closeBoxEndsTheProgram_data() {
    QTest::addColumn<QString>("answers"); // played first; "" stays on the start window
    QTest::addColumn<QStringList>("clicksAfter");
    QTest::addColumn<QString>("closed");
    const QString start = StartWindow::StartButton;
    const QString yes = PageWindow::YesButton;
    const QString no = PageWindow::NoButton;
    QTest::newRow("start window before the first game") << QString() << QStringList() << "Form8";
    QTest::newRow("page 3 in the middle of a game")
        << QString() << QStringList{start, yes, no} << "Form3";
    QTest::newRow("page 7") << QString() << QStringList{start, yes, yes, yes, yes, yes, yes}
                            << "Form7";
    QTest::newRow("result window") << "YNYYNYN" << QStringList() << "Form9";
    QTest::newRow("start window after a game")
        << "YNYYNYN" << QStringList{ResultWindow::AgainButton} << "Form8";
}

void WindowSetTest::closeBoxEndsTheProgram() {
    QFETCH(QString, answers);
    QFETCH(QStringList, clicksAfter);
    QFETCH(QString, closed);
    Program program;
    QSignalSpy ended(program.windows.get(), &WindowSet::ended);
    if (!answers.isEmpty())
        program.playByMouse(answers);
    for (const QString &name : clicksAfter)
        program.click(name);
    Form *visible = program.visible();
    QVERIFY(visible);
    QCOMPARE(visible->objectName(), closed);

    QVERIFY(visible->close());
    QCOMPARE(ended.count(), 1);
    QCOMPARE(program.windows->loadedCount(), 0);
    QVERIFY(visibleForms(*program.windows).isEmpty());
    Program::flushDeletes();
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

QTEST_MAIN(WindowSetTest)
#include "window_set_test.moc"
