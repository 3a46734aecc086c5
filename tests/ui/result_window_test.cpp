// The result window: what it announces, the runaway "خطأ" button, and the buttons that do
// nothing.
#include "ui_test_support.h"

#include <QLabel>

using namespace zorvanel::ui;
using namespace zorvanel::ui::test;

namespace {

// Which "خطأ" button is shown: "left" (Command2) or "right" (Command3), as the user sees it.
QString wrongShown(QWidget *result) {
    // isVisibleTo(result) asks whether the button would show if the result window did, so the
    // answer does not depend on the window itself being on screen.
    const bool left = button(result, ResultWindow::WrongLeftButton)->isVisibleTo(result);
    const bool right = button(result, ResultWindow::WrongRightButton)->isVisibleTo(result);
    // Equal flags mean both buttons or neither; the text returned then matches neither "left" nor
    // "right", so a caller's comparison fails and prints the reason.
    if (left == right)
        return QStringLiteral("both or neither");
    return left ? QStringLiteral("left") : QStringLiteral("right");
}

// Moves the pointer over the shown "خطأ" button, the way a user chases it.
void chaseWrong(QWidget *result) {
    QPushButton *wrong = button(result, ResultWindow::WrongLeftButton);
    // Whichever button is hidden is skipped, so repeated calls follow the button from side to
    // side.
    if (!wrong->isVisibleTo(result))
        wrong = button(result, ResultWindow::WrongRightButton);
    QTest::mouseMove(wrong, wrong->rect().center());
}

// Everything a person can see of the result window.
QStringList looks(QWidget *result) {
    // The order matters: callers take the text alone with front(), or the text and heading with
    // mid(0, 2).
    QStringList seen{result->findChild<QLabel *>(ResultWindow::ResultLabel)->text(),
                     result->findChild<QLabel *>(ResultWindow::HeadingLabel)->isVisible()
                         ? QStringLiteral("heading")
                         : QStringLiteral("no heading"),
                     wrongShown(result), QString::number(result->isVisible())};
    return seen;
}

} // namespace

// Qt Test runs the private slots in declaration order and calls a slot ending in _data first, to
// supply the rows of the test it is named after.
class ResultWindowTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { initProgram(); }
    void runawayButtonJumpsBothWays();
    void runawayButtonKeepsItsPlaceIntoTheNextGame();
    void pressingCorrectOrWrongChangesNothing_data();
    void pressingCorrectOrWrongChangesNothing();
    void headingComesBackAfterTheReproach();
    void opensWithFocusOnCorrect();
    void againStartsAFreshGame();
};

void ResultWindowTest::runawayButtonJumpsBothWays() {
    Program program;
    program.playByMouse(QStringLiteral("YNYYNYN"));
    QWidget *result = program.visible();
    // In a fresh program the button starts on the right, which the other tests rely on too.
    QCOMPARE(wrongShown(result), QStringLiteral("right"));
    // 3600 and 1440 twips from the left, 3360 down, 900 by 400
    QCOMPARE(button(result, ResultWindow::WrongRightButton)->geometry(), QRect(240, 224, 60, 27));
    // At 15 twips to the pixel, 1440 gives 96, 3360 gives 224, 900 gives 60, and 400 gives 26.67,
    // rounded to 27.
    QCOMPARE(button(result, ResultWindow::WrongLeftButton)->geometry(), QRect(96, 224, 60, 27));

    chaseWrong(result);
    QCOMPARE(wrongShown(result), QStringLiteral("left"));
    chaseWrong(result);
    QCOMPARE(wrongShown(result), QStringLiteral("right"));
    // The pointer over "صح" between them moves nothing.
    QTest::mouseMove(button(result, ResultWindow::CorrectButton));
    QCOMPARE(wrongShown(result), QStringLiteral("right"));
}

void ResultWindowTest::runawayButtonKeepsItsPlaceIntoTheNextGame() {
    Program program;
    program.playByMouse(QStringLiteral("NNNNNNN"));
    chaseWrong(program.visible());
    program.click(ResultWindow::AgainButton);
    // This game totals 127 and ends in the reproach, where the first ended in 0, so the button's
    // side must survive a different kind of result as well as the window being hidden and shown
    // again.
    program.playByMouse(QStringLiteral("YYYYYYY"));
    QCOMPARE(wrongShown(program.visible()), QStringLiteral("left"));
}

void ResultWindowTest::pressingCorrectOrWrongChangesNothing_data() {
    QTest::addColumn<QString>("target"); // "صح", or "خطأ" right of it
    QTest::addColumn<int>("key");        // 0: a mouse click
    const QString correct = ResultWindow::CorrectButton;
    const QString wrong = ResultWindow::WrongRightButton;
    QTest::newRow("click صح") << correct << 0;
    QTest::newRow("space on صح") << correct << int(Qt::Key_Space);
    QTest::newRow("Enter on صح") << correct << int(Qt::Key_Return);
    QTest::newRow("click خطأ") << wrong << 0;
    QTest::newRow("space on خطأ") << wrong << int(Qt::Key_Space);
    QTest::newRow("Enter on خطأ") << wrong << int(Qt::Key_Return);
}

void ResultWindowTest::pressingCorrectOrWrongChangesNothing() {
    QFETCH(QString, target);
    QFETCH(int, key);
    // Each row gets its own program, so the right-hand button is the one shown when the row
    // starts.
    Program program;
    program.playByMouse(QStringLiteral("YNYYNYN"));
    QWidget *result = program.visible();
    const QStringList before = looks(result);
    QPushButton *pressed = button(result, target);
    if (key) {
        // Tab from "صح" reaches the shown "خطأ" next.
        if (target == ResultWindow::WrongRightButton)
            QTest::keyClick(result->focusWidget(), Qt::Key_Tab);
        // Checking the focus first proves that the key goes to the intended button; "صح" needs no
        // Tab because the window opens with the focus there.
        QCOMPARE(result->focusWidget(), pressed);
        QTest::keyClick(pressed, static_cast<Qt::Key>(key));
    } else {
        QTest::mouseClick(pressed, Qt::LeftButton);
    }
    // The snapshot includes the side of the runaway button, so a jump would fail here too.
    QCOMPARE(looks(result), before);
    QCOMPARE(program.visible(), result);
    // Nine windows are the seven pages, the start window and the result window; a tenth would mean
    // that the farewell window had been created.
    QCOMPARE(program.windows->loadedCount(), 9);
}

void ResultWindowTest::headingComesBackAfterTheReproach() {
    Program program;
    // The answers add up to 2 + 4 + 8 + 16 + 64 = 94, above the highest announced number, 92, so
    // the reproach replaces the number and the heading is hidden.
    program.playByMouse(QStringLiteral("NYYYYNY"));
    QCOMPARE(looks(program.visible()).mid(0, 2),
             (QStringList{QStringLiteral("راجع نفسك"), QStringLiteral("no heading")}));
    program.click(ResultWindow::AgainButton);
    program.playByMouse(QStringLiteral("YNNNNNN"));
    QCOMPARE(looks(program.visible()).mid(0, 2),
             (QStringList{QStringLiteral("1"), QStringLiteral("heading")}));
}

void ResultWindowTest::opensWithFocusOnCorrect() {
    Program program;
    program.playByMouse(QStringLiteral("YNYYNYN"));
    QCOMPARE(program.visible()->focusWidget()->objectName(), ResultWindow::CorrectButton);
    program.click(ResultWindow::AgainButton);
    // The second game shows the same result window again, so the focus must return to "صح" on
    // every showing, not just when the window is created.
    program.playByMouse(QStringLiteral("YNYYNYN"));
    QCOMPARE(program.visible()->focusWidget()->objectName(), ResultWindow::CorrectButton);
}

void ResultWindowTest::againStartsAFreshGame() {
    Program program;
    program.playByMouse(QStringLiteral("YYYYYYY"));
    QCOMPARE(program.click(ResultWindow::AgainButton)->objectName(), QStringLiteral("Form8"));
    // Only the seventh answer is yes, worth 64; answers left over from the first game's 127 would
    // give the reproach instead.
    program.playByMouse(QStringLiteral("NNNNNNY"));
    QCOMPARE(looks(program.visible()).front(), QStringLiteral("64"));
}

QTEST_MAIN(ResultWindowTest)
#include "result_window_test.moc"
