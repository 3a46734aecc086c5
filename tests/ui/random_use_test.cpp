// Random use: long runs of whatever a person can do to the program (click anywhere, move the
// mouse, Enter, space and Tab, the close box, minimise and restore, resize and move), with the
// program's rules checked after every single action. Each run starts from a fixed seed, so a
// failure replays: run `random_use_test "randomUse:seed N"`.
//
// ZORVANEL_RANDOM_USE_ACTIONS sets the number of actions per seed (for slow instrumented builds);
// ZORVANEL_RANDOM_USE_TRACE=1 prints every action as it is done, for a run that crashes.
#include "result_window.h"
#include "ui_test_support.h"

#include <QLabel>
#include <QPointer>
#include <QWindow>

#include <deque>
#include <random>
#include <string>
#include <utility>

using namespace zorvanel;
using namespace zorvanel::ui;
using namespace zorvanel::ui::test;
using namespace Qt::StringLiterals;

namespace {

constexpr int DefaultActionsPerSeed = 25000;
constexpr std::size_t HistoryLength = 20;

int actionsPerSeed() {
    bool ok = false;
    const int count = qEnvironmentVariableIntValue("ZORVANEL_RANDOM_USE_ACTIONS", &ok);
    return ok && count > 0 ? count : DefaultActionsPerSeed;
}

// What is wrong with a total that is not plain decimal text in 0..127, or an empty string.
QString badTotal(const std::string &total) {
    const bool digits = !total.empty() && total.size() <= 3 &&
                        total.find_first_not_of("0123456789") == std::string::npos &&
                        (total == "0" || total.front() != '0');
    if (!digits || toNumber(total) > 127)
        return QStringLiteral("total is \"%1\"").arg(QString::fromStdString(total));
    return {};
}

// What the result window must show for a final total: the total itself under the heading, 93 as
// "90", and the reproach alone for every total above 93.
std::pair<QString, bool> designResult(const std::string &finalTotal) {
    const int total = std::stoi(finalTotal);
    if (total == 93)
        return {QStringLiteral("90"), true};
    if (total > 93)
        return {QStringLiteral("راجع نفسك"), false};
    return {QString::number(total), true};
}

// "Form3 at (120,40) aiming at Command1": where an action of the mouse went, for the history.
QString place(const QWidget &window, QPoint at, const QString &target) {
    return QStringLiteral("%1 at (%2,%3) aiming at %4")
        .arg(window.objectName())
        .arg(at.x())
        .arg(at.y())
        .arg(target);
}

// One person at the desk: a program, a random source, and the last actions done.
class Session {
public:
    explicit Session(unsigned seed)
        : m_random(seed) {
        restart();
    }
    ~Session() { Program::flushDeletes(); }
    Session(const Session &) = delete;
    Session &operator=(const Session &) = delete;

    // Does one random action and checks the rules; an empty string when they hold.
    QString step(int number);

    QString history() const {
        QStringList lines(m_history.begin(), m_history.end());
        return lines.join(QLatin1Char('\n'));
    }

    int programsEnded() const { return m_programsEnded; }
    int gamesFinished() const { return m_gamesFinished; }

private:
    int pick(int below) { return std::uniform_int_distribution<int>(0, below - 1)(m_random); }
    // The window's area as the desktop shows it.
    static QRect area(const QWidget &window) { return {{0, 0}, window.windowHandle()->size()}; }
    QPoint anyPointOf(const QWidget &window) {
        const QRect r = area(window);
        return {pick(std::max(1, r.width())), pick(std::max(1, r.height()))};
    }
    QPoint pointOnAButton(const QWidget &window, QString &name);
    void note(const QString &action);
    void restart();

    void click(Form &window, bool onButton, bool twice);
    void moveMouse(Form &window, bool onButton);
    void pressKey(Form &window);
    void holdEnter();
    void holdMouseButton(Form &window);
    void closeBox(Form &window);
    void reshape(Form &window);
    void restore(Form &window);
    void act(Form &window);

    QString checkRunning() const;
    QString checkEnded() const;

    std::mt19937 m_random;
    std::unique_ptr<WindowSet> m_windows;
    int m_endedSignals = 0;
    bool m_closed = false;
    int m_programsEnded = 0;
    int m_gamesFinished = 0;
    bool m_wasFinished = false;
    std::deque<QString> m_history;
    int m_number = 0;
};

void Session::restart() {
    Program::flushDeletes();
    m_windows = std::make_unique<WindowSet>();
    m_endedSignals = 0;
    m_closed = false;
    m_wasFinished = false;
    QObject::connect(m_windows.get(), &WindowSet::ended, m_windows.get(),
                     [this] { ++m_endedSignals; });
    m_windows->start();
    note(QStringLiteral("program started"));
}

void Session::note(const QString &action) {
    static const bool trace = qEnvironmentVariableIntValue("ZORVANEL_RANDOM_USE_TRACE") != 0;
    m_history.push_back(QStringLiteral("#%1 %2").arg(m_number).arg(action));
    if (trace)
        qInfo("%s", qPrintable(m_history.back()));
    if (m_history.size() > HistoryLength)
        m_history.pop_front();
}

// A point inside one of the window's visible buttons that lies within the window as it is now
// sized; any point of the window when there is none.
QPoint Session::pointOnAButton(const QWidget &window, QString &name) {
    QList<QPushButton *> reachable;
    for (QPushButton *b : window.findChildren<QPushButton *>()) {
        if (b->isVisibleTo(&window) && area(window).contains(b->geometry()))
            reachable.append(b);
    }
    if (reachable.isEmpty()) {
        name = QStringLiteral("no button");
        return anyPointOf(window);
    }
    const QPushButton *b = reachable.at(pick(static_cast<int>(reachable.size())));
    name = b->objectName();
    return b->geometry().topLeft() + QPoint(pick(b->width()), pick(b->height()));
}

void Session::click(Form &window, bool onButton, bool twice) {
    QString target = QStringLiteral("anywhere");
    const QPoint at = onButton ? pointOnAButton(window, target) : anyPointOf(window);
    // Now and then the other mouse button.
    const Qt::MouseButton mouseButton = pick(8) == 0 ? Qt::RightButton : Qt::LeftButton;
    note(QStringLiteral("%1%2 %3").arg(mouseButton == Qt::RightButton ? u"right "_s : QString(),
                                       twice ? u"double-click"_s : u"click"_s,
                                       place(window, at, target)));
    // A person moves onto a place before clicking there.
    QTest::mouseMove(window.windowHandle(), at);
    if (!window.isVisible())
        return;
    if (twice)
        QTest::mouseDClick(window.windowHandle(), mouseButton, {}, at);
    else
        QTest::mouseClick(window.windowHandle(), mouseButton, {}, at);
}

void Session::moveMouse(Form &window, bool onButton) {
    QString target = QStringLiteral("anywhere");
    const QPoint at = onButton ? pointOnAButton(window, target) : anyPointOf(window);
    note(QStringLiteral("move over ") + place(window, at, target));
    QTest::mouseMove(window.windowHandle(), at);
}

void Session::pressKey(Form &window) {
    struct Key {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char *name;
    };
    static const Key keys[] = {{Qt::Key_Return, {}, "Return"},
                               {Qt::Key_Enter, Qt::KeypadModifier, "Enter"},
                               {Qt::Key_Space, {}, "Space"},
                               {Qt::Key_Tab, {}, "Tab"},
                               {Qt::Key_Backtab, Qt::ShiftModifier, "Shift+Tab"}};
    const Key &key = keys[pick(static_cast<int>(std::size(keys)))];
    const QWidget *focus = window.focusWidget();
    note(QStringLiteral("key %1 on %2 (focus %3)")
             .arg(QLatin1StringView(key.name), window.objectName(),
                  focus ? focus->objectName() : QStringLiteral("none")));
    QTest::keyClick(window.windowHandle(), key.key, key.modifiers);
}

// Enter held down: repeated presses, each to whichever window is in front by then.
void Session::holdEnter() {
    const int repeats = 2 + pick(8);
    note(QStringLiteral("hold Enter for %1 repeats").arg(repeats));
    for (int i = 0; i < repeats; ++i) {
        Form *front = theVisibleForm(*m_windows);
        if (!front || front->isMinimized())
            return;
        QTest::simulateEvent(front->windowHandle(), true, Qt::Key_Return, {}, QStringLiteral("\r"),
                             i > 0);
        Program::flushDeletes();
    }
    if (Form *front = theVisibleForm(*m_windows))
        QTest::simulateEvent(front->windowHandle(), false, Qt::Key_Return, {}, QStringLiteral("\r"),
                             false);
}

// The mouse button held down on a button while the user goes on with the keyboard, the mouse or
// a close box, then let go over whichever window is in front by then.
void Session::holdMouseButton(Form &window) {
    QString target;
    const QPoint at = pointOnAButton(window, target);
    note(QStringLiteral("press and hold on ") + place(window, at, target));
    QTest::mouseMove(window.windowHandle(), at);
    QTest::mousePress(window.windowHandle(), Qt::LeftButton, {}, at);
    QPointer<Form> front = &window;
    for (int i = pick(4); i > 0 && !m_closed; --i) {
        Program::flushDeletes();
        front = theVisibleForm(*m_windows);
        if (!front)
            break;
        const int what = pick(10);
        if (what == 0)
            closeBox(*front); // windows closed are deleted only after the release below
        else if (what < 5)
            pressKey(*front);
        else
            moveMouse(*front, what < 8);
    }
    if (!front)
        front = theVisibleForm(*m_windows);
    if (!front)
        return;
    const QPoint to = pick(2) == 0 || !area(*front).contains(at) ? anyPointOf(*front) : at;
    note(QStringLiteral("release over %1 at (%2,%3)")
             .arg(front->objectName())
             .arg(to.x())
             .arg(to.y()));
    QTest::mouseRelease(front->windowHandle(), Qt::LeftButton, {}, to);
}

void Session::closeBox(Form &window) {
    // Half the time through the platform window, as the window manager's close box does.
    const bool platform = pick(2) == 0;
    note(QStringLiteral("close box of %1%2")
             .arg(window.objectName(), platform ? QString() : QStringLiteral(" (widget)")));
    if (platform)
        window.windowHandle()->close();
    else
        window.close();
    m_closed = true;
}

void Session::restore(Form &window) {
    note(QStringLiteral("restore %1").arg(window.objectName()));
    window.showNormal();
}

void Session::reshape(Form &window) {
    switch (pick(5)) {
    case 0:
        if (window.windowFlags() & Qt::WindowMinimizeButtonHint) {
            note(QStringLiteral("minimise %1").arg(window.objectName()));
            window.showMinimized();
        }
        break;
    case 1:
        restore(window);
        break;
    case 2: {
        const QSize size(1 + pick(1200), 1 + pick(900));
        note(QStringLiteral("resize %1 to %2x%3")
                 .arg(window.objectName())
                 .arg(size.width())
                 .arg(size.height()));
        window.resize(size);
        break;
    }
    case 3: {
        const QPoint at(pick(2400) - 600, pick(1600) - 400);
        note(QStringLiteral("move %1 to (%2,%3)").arg(window.objectName()).arg(at.x()).arg(at.y()));
        window.move(at);
        break;
    }
    default:
        // Now and then time passes, long enough for the farewell greeting to move on.
        if (&window == m_windows->loaded(10) && pick(4) == 0) {
            note(QStringLiteral("wait"));
            QTest::qWait(12);
        }
        break;
    }
}

// One action on a window in front of the user, mostly on its buttons so that games move on.
// The farewell window offers nothing but its close box, which is then soon used.
void Session::act(Form &window) {
    const int choice = pick(1000);
    const int closeOdds = &window == m_windows->loaded(10) ? 50 : 5;
    if (choice < 300)
        click(window, true, false);
    else if (choice < 380)
        click(window, false, false);
    else if (choice < 410)
        click(window, true, true);
    else if (choice < 530)
        moveMouse(window, true);
    else if (choice < 610)
        moveMouse(window, false);
    else if (choice < 850)
        pressKey(window);
    else if (choice < 860)
        holdEnter();
    else if (choice < 870)
        holdMouseButton(window);
    else if (choice < 870 + closeOdds)
        closeBox(window);
    else
        reshape(window);
}

QString Session::step(int number) {
    m_number = number;
    Form *front = theVisibleForm(*m_windows);
    if (!front)
        return QStringLiteral("no single visible window to act on");

    // A minimised window can only be restored or closed from the taskbar.
    if (front->isMinimized()) {
        if (pick(10) == 0)
            closeBox(*front);
        else
            restore(*front);
    } else {
        act(*front);
    }
    QCoreApplication::processEvents();
    Program::flushDeletes();

    const bool finished = m_windows->game().isFinished();
    m_gamesFinished += finished && !m_wasFinished ? 1 : 0;
    m_wasFinished = finished;
    if (m_windows->hasEnded() || m_closed) {
        if (QString fault = checkEnded(); !fault.isEmpty())
            return fault;
        ++m_programsEnded;
        restart();
    }
    return checkRunning();
}

// After a close box or the farewell window's close: the program is over and has left nothing.
QString Session::checkEnded() const {
    if (!m_closed)
        return QStringLiteral("the program ended without a close");
    if (!m_windows->hasEnded())
        return QStringLiteral("a close did not end the program");
    if (m_windows->loadedCount() != 0)
        return QStringLiteral("%1 windows still loaded after the end")
            .arg(m_windows->loadedCount());
    if (m_endedSignals != 1)
        return QStringLiteral("ended() fired %1 times").arg(m_endedSignals);
    for (const QWidget *w : QApplication::topLevelWidgets()) {
        if (qobject_cast<const Form *>(w))
            return QStringLiteral("%1 outlived the program").arg(w->objectName());
    }
    return {};
}

QString Session::checkRunning() const {
    if (m_endedSignals != 0)
        return QStringLiteral("ended() fired while the program runs");
    int shown = 0;
    for (const QWidget *w : QApplication::topLevelWidgets())
        shown += w->isVisible() ? 1 : 0;
    const Form *front = theVisibleForm(*m_windows);
    if (shown != 1 || !front)
        return QStringLiteral("%1 top-level windows visible, %2 of the window set's")
            .arg(shown)
            .arg(visibleForms(*m_windows).size());

    GuessGame &game = m_windows->game();
    if (QString fault = badTotal(game.totalText()); !fault.isEmpty())
        return fault;
    const auto *page = qobject_cast<const PageWindow *>(front);
    const std::optional<int> current = game.currentPage();
    if (page ? current != page->pageIndex() : current.has_value())
        return QStringLiteral("%1 is visible while the current page is %2")
            .arg(front->objectName())
            .arg(current ? QString::number(*current) : QStringLiteral("none"));

    if (const Form *result = m_windows->loaded(9)) {
        const int wrongShown =
            (button(result, ResultWindow::WrongLeftButton)->isVisibleTo(result) ? 1 : 0) +
            (button(result, ResultWindow::WrongRightButton)->isVisibleTo(result) ? 1 : 0);
        if (wrongShown != 1)
            return QStringLiteral("%1 of the two wrong buttons shown").arg(wrongShown);
    }
    if (front == m_windows->loaded(9)) {
        if (!game.isFinished())
            return QStringLiteral("the result is shown before the game is finished");
        const auto [expectedText, expectedHeading] = designResult(game.finalTotal());
        const QString text = front->findChild<QLabel *>(ResultWindow::ResultLabel)->text();
        const bool heading =
            front->findChild<QLabel *>(ResultWindow::HeadingLabel)->isVisibleTo(front);
        if (text != expectedText || heading != expectedHeading)
            return QStringLiteral("result shows \"%1\" (heading %2) for total %3")
                .arg(text, heading ? u"shown"_s : u"hidden"_s,
                     QString::fromStdString(game.finalTotal()));
    }
    if (m_windows->loaded(10) && m_windows->loadedCount() != 1)
        return QStringLiteral("%1 windows loaded beside the farewell window")
            .arg(m_windows->loadedCount() - 1);
    return {};
}

} // namespace

class RandomUseTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { initProgram(); }
    void randomUse_data();
    void randomUse();
};

void RandomUseTest::randomUse_data() {
    QTest::addColumn<unsigned>("seed");
    for (const unsigned seed : {1U, 7U, 42U, 2024U})
        QTest::addRow("seed %u", seed) << seed;
}

void RandomUseTest::randomUse() {
    QFETCH(unsigned, seed);
    Session session(seed);
    const int actions = actionsPerSeed();
    for (int n = 1; n <= actions; ++n) {
        const QString fault = session.step(n);
        if (!fault.isEmpty()) {
            const QString report = QStringLiteral("seed %1, action %2: %3\nlast actions:\n%4")
                                       .arg(seed)
                                       .arg(n)
                                       .arg(fault, session.history());
            QFAIL(qPrintable(report));
        }
    }
    qInfo("seed %u: %d actions, %d games finished, %d programs ended", seed, actions,
          session.gamesFinished(), session.programsEnded());
    // The run must really have played: games finished and programs ended by their close boxes.
    QVERIFY(session.gamesFinished() > 0);
    QVERIFY(session.programsEnded() > 0);
}

QTEST_MAIN(RandomUseTest)
#include "random_use_test.moc"
