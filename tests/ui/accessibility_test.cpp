// What a screen reader meets in the windows, and the result window's buttons from the keyboard.
#include "ui_test_support.h"

#include <QAccessible>
#include <QLabel>

using namespace zorvanel::ui;
using namespace zorvanel::ui::test;
using namespace Qt::StringLiterals;

namespace {

// Passes null through, so a missing widget fails at the caller's QVERIFY. Qt owns the interface it
// returns; callers must not delete it.
QAccessibleInterface *accessibleOf(QWidget *widget) {
    return widget ? QAccessible::queryAccessibleInterface(widget) : nullptr;
}

// The window `form`, or its control `control` when one is named.
QWidget *widgetOf(const WindowSet &windows, int form, const QString &control) {
    // A null window is returned as it is, and findChild gives null for an unknown name;
    // accessibleOf passes both on.
    Form *window = windows.loaded(form);
    if (!window || control.isEmpty())
        return window;
    return window->findChild<QWidget *>(control);
}

} // namespace

// Each test builds its own Program, so no row sees windows or results left by another. Qt Test
// runs a test once for each row of the _data slot with its name.
class AccessibilityTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { initProgram(); }
    void namesAndRoles_data();
    void namesAndRoles();
    void everyVisibleControlHasANameAndARole();
    void heardOnArrival_data();
    void heardOnArrival();
    void resultButtonsByKeyboard_data();
    void resultButtonsByKeyboard();
};

// Forms 1 to 7 are the question pages, 8 the start window and 9 the result window. An empty
// control name stands for the window itself. The result rows rely on the game of 45 that
// namesAndRoles plays first.
void AccessibilityTest::namesAndRoles_data() {
    QTest::addColumn<int>("form");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("role");
    const int window = QAccessible::Window;
    const int button = QAccessible::Button;
    const int text = QAccessible::StaticText;
    QTest::newRow("start window") << 8 << QString() << "Zorvanel" << window;
    QTest::newRow("start picture button")
        << 8 << QString(StartWindow::StartButton) << "ابدأ اللعبة" << button;
    QTest::newRow("start prompt") << 8 << QString(StartWindow::InstructionLabel)
                                  << "فكر فى رقم من   0  إلى   90   ثم أضغط الزر" << text;
    QTest::newRow("page 1 window") << 1 << QString() << "صفحه1من 7" << window;
    QTest::newRow("page 1 number 45")
        << 1 << CardWindow::cellName(QStringLiteral("45")) << "45" << text;
    QTest::newRow("page 1 yes") << 1 << QString(PageWindow::YesButton) << "نعم" << button;
    QTest::newRow("page 6 range") << 6 << QString(RangeWindow::RangeLabel) << "من  32  إلى  63"
                                  << text;
    QTest::newRow("page 7 no") << 7 << QString(PageWindow::NoButton) << "لا" << button;
    QTest::newRow("result window") << 9 << QString() << "إليك الرقم" << window;
    QTest::newRow("result number") << 9 << QString(ResultWindow::ResultLabel) << "45" << text;
    QTest::newRow("result correct") << 9 << QString(ResultWindow::CorrectButton) << "صح" << button;
    QTest::newRow("result wrong") << 9 << QString(ResultWindow::WrongRightButton) << "خطأ"
                                  << button;
    QTest::newRow("result again") << 9 << QString(ResultWindow::AgainButton) << "تانى" << button;
    QTest::newRow("result exit") << 9 << QString(ResultWindow::ExitButton) << "خروج" << button;
}

// The names a screen reader speaks: the window titles and control texts as shown, the numbers
// as their digits, and the picture button by what it does.
void AccessibilityTest::namesAndRoles() {
    QFETCH(int, form);
    QFETCH(QString, control);
    QFETCH(QString, name);
    QFETCH(int, role);
    Program program;
    program.playByMouse(QStringLiteral("YNYYNYN")); // 45; every page and the result are loaded
    QAccessibleInterface *accessible = accessibleOf(widgetOf(*program.windows, form, control));
    QVERIFY(accessible);
    QCOMPARE(accessible->text(QAccessible::Name), name);
    QCOMPARE(int(accessible->role()), role);
}

// Guards against a control that a screen reader would announce as nothing at all.
void AccessibilityTest::everyVisibleControlHasANameAndARole() {
    Program program;
    program.playByMouse(QStringLiteral("NNNNNNN"));
    for (Form *form : everyForm(*program.windows)) {
        QAccessibleInterface *window = accessibleOf(form);
        QVERIFY(window);
        // Without a child the loop below would check nothing and still pass.
        QVERIFY(window->childCount() > 0);
        for (int i = 0; i < window->childCount(); ++i) {
            QAccessibleInterface *child = window->child(i);
            QVERIFY(child);
            if (child->state().invisible)
                continue;
            const QString where = form->objectName() + u'/' + child->object()->objectName();
            QVERIFY2(!child->text(QAccessible::Name).trimmed().isEmpty(), qPrintable(where));
            // Client is the role Qt gives a plain widget with no role of its own, which tells a
            // listener nothing about what the control is.
            QVERIFY2(child->role() != QAccessible::NoRole && child->role() != QAccessible::Client,
                     qPrintable(where));
        }
    }
}

void AccessibilityTest::heardOnArrival_data() {
    QTest::addColumn<QStringList>("games"); // the answers of each game, the last maybe unfinished
    QTest::addColumn<bool>("exit");         // "خروج" after the last game
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("texts");
    const QString card = QStringLiteral("هل رقمك موجود ضمن هذه الأرقام ؟");
    QTest::newRow("start window") << QStringList() << false << "Zorvanel"
                                  << QStringList{u"هل تريدنى أن أعرف ما يدور فى ذهنك  ؟"_s,
                                                 u"فكر فى رقم من   0  إلى   90   ثم أضغط الزر"_s};
    // One yes leads to page 2. The expected description is the question followed by the card's 44
    // numbers, row by row, in the order of the grid.
    QTest::newRow("page 2, the card without 90")
        << QStringList{u"Y"_s} << false << "صفحه 2 من 7"
        << QStringList{card} +
               QStringLiteral("2 3 6 7 10 11 14 15 18 19 22 23 26 27 30 31 34 35 38 39 42 43 46 "
                              "47 50 51 54 55 58 59 62 63 66 67 70 71 74 75 78 79 82 83 86 87")
                   .split(u' ');
    QTest::newRow("page 7") << QStringList{u"NNNNNN"_s} << false << "صفحه 7 من 7"
                            << QStringList{u"هل رقمك يقع ضمن الأرقام "_s, u"من  64  إلى  90"_s};
    QTest::newRow("result 45") << QStringList{u"YNYYNYN"_s} << false << "إليك الرقم"
                               << QStringList{u"رقمك هو"_s, u"45"_s};
    // Seven yes answers total 127, beyond what the rule shows as a number, so only the reproach
    // may be heard; the 45 of the game before must be gone.
    QTest::newRow("reproach after 45") << QStringList{u"YNYYNYN"_s, u"YYYYYYY"_s} << false
                                       << "إليك الرقم" << QStringList{u"راجع نفسك"_s};
    // 1 + 4 + 8 + 16 + 64 = 93, the total that stands for 90. The words before the number must be
    // back after a game that left them out.
    QTest::newRow("90 after the reproach") << QStringList{u"YYYYYYY"_s, u"YNYYYNY"_s} << false
                                           << "إليك الرقم" << QStringList{u"رقمك هو"_s, u"90"_s};
    // The farewell window's title bar is blank, as farewell_window_test checks, so the name heard
    // must come from elsewhere than the title.
    QTest::newRow("farewell")
        << QStringList{u"YNYYNYN"_s} << true << "Zorvanel"
        << QStringList{u"المهندس Varnesh يحيكم ويتمنى لكم وقتاً ممتعاً مع هذا البرنامج"_s};
}

// A screen reader speaks a window's name and description as it becomes active: the window shown
// carries what a sighted player reads first there, one text after another, and a reused result
// window this game's result alone.
void AccessibilityTest::heardOnArrival() {
    QFETCH(QStringList, games);
    QFETCH(bool, exit);
    QFETCH(QString, name);
    QFETCH(QStringList, texts);
    Program program;
    for (qsizetype game = 0; game < games.size(); ++game) {
        // A new Program already shows the start window; after a finished game this button leads
        // back there, where playByMouse begins.
        if (game > 0)
            program.click(ResultWindow::AgainButton);
        program.playByMouse(games[game]);
    }
    if (exit)
        program.click(ResultWindow::ExitButton);
    QAccessibleInterface *window = accessibleOf(program.visible());
    QVERIFY(window);
    QCOMPARE(window->text(QAccessible::Name), name);
    // An Arabic comma and a blank separate the texts, so no text may hold that pair itself.
    // Comparing whole lists catches a missing, extra or misplaced text.
    QCOMPARE(window->text(QAccessible::Description).split(QStringLiteral("، ")), texts);
}

// Two Tabs lead from the first button to the third, three to the fourth. Going back to the start
// keeps nine forms loaded: the seven pages, the start window and the result. Leaving keeps form
// 10, the farewell, alone. Return and Space have rows of their own because Qt buttons take Space
// by default, while Return depends on the button's settings.
void AccessibilityTest::resultButtonsByKeyboard_data() {
    QTest::addColumn<int>("tabs");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("shownForm");
    QTest::addColumn<int>("loadedForms");
    QTest::newRow("تانى by Return") << 2 << int(Qt::Key_Return) << 8 << 9;
    QTest::newRow("تانى by Space") << 2 << int(Qt::Key_Space) << 8 << 9;
    QTest::newRow("خروج by Return") << 3 << int(Qt::Key_Return) << 10 << 1;
    QTest::newRow("خروج by Space") << 3 << int(Qt::Key_Space) << 10 << 1;
}

// From "صح", Tab walks the shown buttons in order and a screen reader hears each one's name;
// the key then presses "تانى" (back to the start window) or "خروج" (the farewell window alone).
void AccessibilityTest::resultButtonsByKeyboard() {
    QFETCH(int, tabs);
    QFETCH(int, key);
    QFETCH(int, shownForm);
    QFETCH(int, loadedForms);
    Program program;
    program.playByMouse(QStringLiteral("YNYYNYN"));
    Form *result = program.visible();
    QVERIFY(result);
    QCOMPARE(result->objectName(), QStringLiteral("Form9"));

    const QList<QPair<QString, QString>> path{
        {ResultWindow::CorrectButton, QStringLiteral("صح")},
        {ResultWindow::WrongRightButton, QStringLiteral("خطأ")},
        {ResultWindow::AgainButton, QStringLiteral("تانى")},
        {ResultWindow::ExitButton, QStringLiteral("خروج")}};
    // Step 0 checks the focus on arrival, before any Tab; two Tabs thus make three checks.
    for (int step = 0; step <= tabs; ++step) {
        if (step > 0)
            QTest::keyClick(result->focusWidget(), Qt::Key_Tab);
        QWidget *focused = result->focusWidget();
        QVERIFY(focused);
        QCOMPARE(focused->objectName(), path[step].first);
        // Asks the window's interface rather than the focused widget's, so this also checks that
        // the window reports the same focus.
        QAccessibleInterface *heard = accessibleOf(result)->focusChild();
        QVERIFY(heard);
        QCOMPARE(heard->text(QAccessible::Name), path[step].second);
    }

    // In the exit rows the result window is unloaded by this key, so `result` must not be used
    // from here on.
    QTest::keyClick(result->focusWidget(), static_cast<Qt::Key>(key));
    Program::flushDeletes();
    // With one window known to be visible, the next comparison cannot succeed by matching null
    // with null.
    QCOMPARE(visibleForms(*program.windows).size(), 1);
    QCOMPARE(program.visible(), program.windows->loaded(shownForm));
    QCOMPARE(program.windows->loadedCount(), loadedForms);
}

// Creates the QApplication the widgets need and runs the test slots. The .moc include below must
// stay, because the Q_OBJECT class is defined in a .cpp.
QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
