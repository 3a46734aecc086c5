// The farewell window's greeting: 40 twips a tick, and back in from the left once its left edge
// has passed the window's outer width.
#include "farewell_window.h"
#include "ui_test_support.h"
#include "units.h"

#include <QLabel>
#include <QTimer>

using namespace zorvanel::ui;
using namespace zorvanel::ui::test;

namespace {

// The farewell window after one game and "خروج", as a person reaches it.
FarewellWindow &farewellOf(Program &program) {
    program.playByMouse(QStringLiteral("YNYYNYN"));
    program.click(ResultWindow::ExitButton);
    return program.windows->farewellWindow();
}

// Stops the greeting's timer, so that the test makes every tick itself.
void stopTimer(FarewellWindow &farewell) {
    farewell.findChild<QTimer *>(FarewellWindow::GreetingTimer)->stop();
}

// Resizes the window so that its outer width, frame included, is `twips`.
void setOuterWidth(Form &window, int twips) {
    const int frame = window.frameGeometry().width() - window.width();
    window.resize(px(twips) - frame, window.height());
    QCOMPARE(window.outerWidthTwips(), float(twips));
}

float greetingWidth(const FarewellWindow &farewell) {
    return twipsFromPx(farewell.findChild<QLabel *>(FarewellWindow::GreetingLabel)->width());
}

void tickUntil(FarewellWindow &farewell, float left) {
    for (int guard = 0; farewell.greetingLeft() != left && guard < 10000; ++guard)
        farewell.onTimer();
    QCOMPARE(farewell.greetingLeft(), left);
}

} // namespace

class FarewellWindowTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { initProgram(); }
    void timerTicksEvery10Milliseconds();
    void firstTickMovesTheGreeting40Twips();
    void restartsOnlyOnceLeftExceedsTheWidth();
    void resizingChangesWhereItRestarts_data();
    void resizingChangesWhereItRestarts();
    void showsTitleIconAndGreeting();
};

void FarewellWindowTest::timerTicksEvery10Milliseconds() {
    Program program;
    const auto *timer = farewellOf(program).findChild<QTimer *>(FarewellWindow::GreetingTimer);
    QVERIFY(timer);
    QCOMPARE(timer->interval(), 10);
    QVERIFY(timer->isActive());
}

void FarewellWindowTest::firstTickMovesTheGreeting40Twips() {
    Program program;
    FarewellWindow &farewell = farewellOf(program);
    stopTimer(farewell);
    QCOMPARE(farewell.greetingLeft(), -4200.0F);
    farewell.onTimer();
    QCOMPARE(farewell.greetingLeft(), -4160.0F);
    auto *label = farewell.findChild<QLabel *>(FarewellWindow::GreetingLabel);
    QCOMPARE(label->x(), -277); // -4160 twips at 15 a pixel
}

void FarewellWindowTest::restartsOnlyOnceLeftExceedsTheWidth() {
    Program program;
    FarewellWindow &farewell = farewellOf(program);
    stopTimer(farewell);
    setOuterWidth(farewell, 5400); // -4200 + 240 ticks of 40
    tickUntil(farewell, 5400.0F);
    farewell.onTimer(); // equal is not past: it moves on
    QCOMPARE(farewell.greetingLeft(), 5440.0F);
    farewell.onTimer(); // past: back to minus its width, then 40 on
    QCOMPARE(farewell.greetingLeft(), 40.0F - greetingWidth(farewell));
}

void FarewellWindowTest::resizingChangesWhereItRestarts_data() {
    QTest::addColumn<int>("newWidth");
    QTest::addColumn<float>("lastLeft"); // the last place before the restart
    // At 3800 twips the user resizes the window.
    QTest::newRow("narrower") << 3000 << 3800.0F;
    QTest::newRow("wider") << 9000 << 9000.0F;
}

void FarewellWindowTest::resizingChangesWhereItRestarts() {
    QFETCH(int, newWidth);
    QFETCH(float, lastLeft);
    Program program;
    FarewellWindow &farewell = farewellOf(program);
    stopTimer(farewell);
    tickUntil(farewell, 3800.0F);
    setOuterWidth(farewell, newWidth);
    float previous = farewell.greetingLeft();
    for (farewell.onTimer(); farewell.greetingLeft() > previous; farewell.onTimer())
        previous = farewell.greetingLeft();
    QCOMPARE(previous, lastLeft + (newWidth == 9000 ? 40.0F : 0.0F));
    QCOMPARE(farewell.greetingLeft(), 40.0F - greetingWidth(farewell));
}

void FarewellWindowTest::showsTitleIconAndGreeting() {
    Program program;
    FarewellWindow &farewell = farewellOf(program);
    QVERIFY(farewell.isVisible());
    QVERIFY(farewell.windowTitle().trimmed().isEmpty());
    QCOMPARE(farewell.findChild<QLabel *>(FarewellWindow::TitleLabel)->text(),
             QStringLiteral("Zorvanel"));
    const QLabel *image = farewell.findChild<QLabel *>(FarewellWindow::PictureLabel);
    QCOMPARE(image->geometry(), QRect(272, 24, 24, 24)); // 4080, 360, 360, 360 twips
    QVERIFY(!image->pixmap().isNull());
    QCOMPARE(farewell.findChild<QLabel *>(FarewellWindow::GreetingLabel)->text(),
             QStringLiteral("المهندس Varnesh يحيكم ويتمنى لكم وقتاً ممتعاً مع هذا البرنامج"));
}

QTEST_MAIN(FarewellWindowTest)
#include "farewell_window_test.moc"
