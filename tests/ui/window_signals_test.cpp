// Each window alone, built from what it needs and nothing of the window set: what it says when
// the player acts in it. Each row names the window, what the player does and what it says.
#include "page_deck.h"
#include "ui_test_support.h"

using namespace zorvanel::ui;
using namespace zorvanel::ui::test;
using namespace Qt::StringLiterals;

namespace {

// Window "Form<number>" as the window set builds it, but alone.
std::unique_ptr<Form> windowAlone(FormShared &shared, int number) {
    // The start, result and farewell windows have classes of their own and need only the shared
    // state. Any other number goes to the page deck as a page number, so number must then be one
    // that the deck holds; the kind of the page decides between the card and the range window.
    switch (number) {
    case StartWindow::Number:
        return std::make_unique<StartWindow>(shared);
    case ResultWindow::Number:
        return std::make_unique<ResultWindow>(shared);
    case FarewellWindow::Number:
        return std::make_unique<FarewellWindow>(shared);
    default:
        const zorvanel::Page &page = zorvanel::PageDeck::page(number);
        if (page.kind == zorvanel::PageKind::Card)
            return std::make_unique<CardWindow>(shared, page);
        return std::make_unique<RangeWindow>(shared, page);
    }
}

// Writes down every signal of the window that tells what the player did, in order.
void listenTo(Form &window, QStringList &said) {
    QObject::connect(&window, &Form::closed, &window, [&said] { said << u"closed"_s; });
    // qobject_cast gives null for a window of another class, so one function serves every form: a
    // start window gets the closed and start connections and skips the rest.
    if (auto *start = qobject_cast<StartWindow *>(&window))
        QObject::connect(start, &StartWindow::startPressed, start, [&said] { said << u"start"_s; });
    if (auto *page = qobject_cast<PageWindow *>(&window)) {
        // The bool is written as one of two texts, so a row fails if Yes and No are swapped.
        QObject::connect(page, &PageWindow::answered, page, [&said](bool yes) {
            said << (yes ? u"answered yes"_s : u"answered no"_s);
        });
    }
    if (auto *result = qobject_cast<ResultWindow *>(&window)) {
        QObject::connect(result, &ResultWindow::againPressed, result,
                         [&said] { said << u"again"_s; });
        QObject::connect(result, &ResultWindow::exitPressed, result,
                         [&said] { said << u"exit"_s; });
    }
}

} // namespace

// Qt Test runs initTestCase once, then saysWhatThePlayerDid and cleanup once for each data row, so
// every row builds and destroys its own window.
class WindowSignalsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { initProgram(); }
    void cleanup();
    void saysWhatThePlayerDid_data();
    void saysWhatThePlayerDid();
};

// No window may outlive its test.
void WindowSignalsTest::cleanup() {
    // The test's unique_ptr has already destroyed its window by now, even after a failed check,
    // because those return from the function. Whatever top-level widget is still listed here fails
    // the row.
    Program::flushDeletes();
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

void WindowSignalsTest::saysWhatThePlayerDid_data() {
    QTest::addColumn<int>("form");
    QTest::addColumn<QString>("pressed"); // a button's name; empty: the close box
    QTest::addColumn<QStringList>("said");
    // Qt Test matches the stored type against the column's, so the button names become QString
    // before they enter a row.
    const QString yes = PageWindow::YesButton;
    const QString no = PageWindow::NoButton;
    QTest::newRow("start button") << 8 << QString(StartWindow::StartButton)
                                  << QStringList{u"start"_s};
    QTest::newRow("page 1 yes") << 1 << yes << QStringList{u"answered yes"_s};
    QTest::newRow("page 2 no") << 2 << no << QStringList{u"answered no"_s};
    QTest::newRow("page 5 yes") << 5 << yes << QStringList{u"answered yes"_s};
    QTest::newRow("page 6 no") << 6 << no << QStringList{u"answered no"_s};
    QTest::newRow("page 7 yes") << 7 << yes << QStringList{u"answered yes"_s};
    QTest::newRow("result again") << 9 << QString(ResultWindow::AgainButton)
                                  << QStringList{u"again"_s};
    QTest::newRow("result exit") << 9 << QString(ResultWindow::ExitButton)
                                 << QStringList{u"exit"_s};
    // An empty list expects silence: a click on either of these two buttons must set off none of
    // the signals listened to.
    QTest::newRow("result correct") << 9 << QString(ResultWindow::CorrectButton) << QStringList();
    QTest::newRow("result wrong") << 9 << QString(ResultWindow::WrongRightButton) << QStringList();
    // FormCount itself is included. With form at 3 the row is called "Form3 close box", and its
    // empty button name selects the close branch.
    for (int form = 1; form <= WindowSet::FormCount; ++form)
        QTest::addRow("Form%d close box", form) << form << QString() << QStringList{u"closed"_s};
}

void WindowSignalsTest::saysWhatThePlayerDid() {
    QFETCH(int, form);
    QFETCH(QString, pressed);
    QFETCH(QStringList, said);
    FormShared shared;
    const std::unique_ptr<Form> window = windowAlone(shared, form);
    QStringList heard;
    // Listening starts before the window is shown, so a signal sent during showing would also land
    // in the list and fail the row.
    listenTo(*window, heard);
    window->showForm();
    if (pressed.isEmpty()) {
        QVERIFY(window->close());
    } else {
        QPushButton *target = button(window.get(), pressed);
        // Ends the row with a failure when the window has no such button, before the click would
        // use a null pointer.
        QVERIFY(target);
        QTest::mouseClick(target, Qt::LeftButton);
    }
    // Nothing waits between the action and this line, so the signal must arrive during the click
    // or the close. The whole list is compared: a repeated, extra or misordered signal fails too.
    QCOMPARE(heard, said);
}

QTEST_MAIN(WindowSignalsTest)
#include "window_signals_test.moc"
