// A mouse button held down on a button while its window goes away (a close box, or the keyboard
// moving on) still clicks that button when it is let go over the same place: the click must do
// nothing. The random-use test found both ways.
#include "ui_test_support.h"

#include <QPointer>
#include <QWindow>

using namespace zorvanel::ui;
using namespace zorvanel::ui::test;

class HeldButtonTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { initProgram(); }
    void cleanup();
    void heldThroughCloseBox_data();
    void heldThroughCloseBox();
    void heldWhileEnterStartsAGame();
};

void HeldButtonTest::cleanup() {
    Program::flushDeletes();
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

namespace {

// Moves onto the visible window's button, presses the left mouse button there and, still
// holding it, slides off the button.
QPushButton *pressAndSlideOff(Program &program, const QString &name) {
    Form *window = program.visible();
    QPushButton *held = button(window, name);
    if (!window || !held)
        return nullptr;
    const QPoint at = held->geometry().center();
    QTest::mouseMove(window->windowHandle(), at);
    QTest::mousePress(window->windowHandle(), Qt::LeftButton, {}, at);
    QTest::mouseMove(window->windowHandle(), at - QPoint(0, held->height()));
    return held;
}

// Slides back over the place of `held` and lets the left mouse button go there, through
// `window`: the held button takes the mouse wherever the pointer is.
void releaseOver(QWindow *window, const QPushButton *held) {
    const QPoint at = window->mapFromGlobal(held->mapToGlobal(held->rect().center()));
    QTest::mouseRelease(window, Qt::LeftButton, {}, at);
}

} // namespace

void HeldButtonTest::heldThroughCloseBox_data() {
    QTest::addColumn<QString>("answers"); // played by mouse from the start window first
    QTest::addColumn<QString>("held");
    QTest::newRow("Form8 start") << "" << QString(StartWindow::StartButton);
    QTest::newRow("Form2 yes") << "N" << QString(PageWindow::YesButton);
    QTest::newRow("Form9 again") << "NNNNNNN" << QString(ResultWindow::AgainButton);
    QTest::newRow("Form9 exit") << "NNNNNNN" << QString(ResultWindow::ExitButton);
}

// The close box ends the program even while a button is held; letting go brings nothing back.
void HeldButtonTest::heldThroughCloseBox() {
    QFETCH(QString, answers);
    QFETCH(QString, held);
    Program program;
    if (!answers.isEmpty())
        program.playByMouse(answers);
    QPointer<Form> window = program.visible();
    QVERIFY(window);
    QPushButton *pressed = pressAndSlideOff(program, held);
    QVERIFY(pressed);
    QVERIFY(window->close());
    // The window is hidden and awaits its deletion: the release still reaches it.
    releaseOver(window->windowHandle(), pressed);
    Program::flushDeletes();
    QVERIFY(program.windows->hasEnded());
    QCOMPARE(program.windows->loadedCount(), 0);
    QVERIFY(visibleForms(*program.windows).isEmpty());
}

// "تانى" held down and pressed with Enter, Enter again on the start window: page 1 is in front.
// Letting go over the place where "تانى" was must not bring the start window back beside it.
void HeldButtonTest::heldWhileEnterStartsAGame() {
    Program program;
    program.playByMouse(QStringLiteral("YNYYNYN"));
    Form *result = program.visible();
    QVERIFY(result);
    QPushButton *again = pressAndSlideOff(program, ResultWindow::AgainButton);
    QVERIFY(again);
    QCOMPARE(result->focusWidget(), again); // the press gave it the keyboard focus
    QTest::keyClick(result->windowHandle(), Qt::Key_Return);
    QVERIFY(program.visible());
    QTest::keyClick(program.visible()->windowHandle(), Qt::Key_Return);
    Form *page = program.visible();
    QVERIFY(page);
    QCOMPARE(page->objectName(), QStringLiteral("Form1"));

    releaseOver(page->windowHandle(), again);
    QCOMPARE(program.visible(), page);
    QCOMPARE(program.windows->game().currentPage(), std::optional<int>(1));
}

QTEST_MAIN(HeldButtonTest)
#include "held_button_test.moc"
