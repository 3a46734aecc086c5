// The page windows from the keyboard, their focus, and what each one shows.
#include "page_deck.h"
#include "ui_test_support.h"

#include <QLabel>

using namespace zorvanel::ui;
using namespace zorvanel::ui::test;

namespace {

// Answers the visible page from the keyboard alone: the focused button takes `press`, and Tab
// moves the focus to the other button first when the focused one is not the wanted answer.
void answerByKeyboard(Program &program, bool yes, Qt::Key press) {
    Form *page = program.visible();
    QVERIFY(page);
    const QLatin1StringView wanted = yes ? PageWindow::YesButton : PageWindow::NoButton;
    if (page->focusWidget()->objectName() != wanted)
        QTest::keyClick(page->focusWidget(), Qt::Key_Tab);
    QCOMPARE(page->focusWidget()->objectName(), wanted);
    QTest::keyClick(page->focusWidget(), press);
}

QString resultText(const Program &program) {
    return program.visible()->findChild<QLabel *>(ResultWindow::ResultLabel)->text();
}

} // namespace

class PageWindowTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { initProgram(); }
    void wholeGameByKeyboard_data();
    void wholeGameByKeyboard();
    void enterAtOnceAnswersTheFocusedButton();
    void focusStartsOnTheFirstButtonInEveryGame();
    void pagesShowTheirTextsAndNumbers();
};

void PageWindowTest::wholeGameByKeyboard_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("Enter") << int(Qt::Key_Enter);
    QTest::newRow("Space") << int(Qt::Key_Space);
}

void PageWindowTest::wholeGameByKeyboard() {
    QFETCH(int, key);
    const auto press = static_cast<Qt::Key>(key);
    Program program;
    QTest::keyClick(program.visible()->focusWidget(), press);
    const QString answers = QStringLiteral("YNYYNYN"); // honest answers for 45
    for (int p = 1; p <= 7; ++p) {
        QCOMPARE(program.visible()->objectName(), QStringLiteral("Form%1").arg(p));
        answerByKeyboard(program, answers[p - 1] == u'Y', press);
    }
    QCOMPARE(program.visible()->objectName(), QStringLiteral("Form9"));
    QCOMPARE(resultText(program), QStringLiteral("45"));
}

// Enter pressed at once on every page: yes everywhere but page 2, whose no button comes first.
void PageWindowTest::enterAtOnceAnswersTheFocusedButton() {
    Program program;
    for (int step = 0; step < 8; ++step)
        QTest::keyClick(program.visible()->focusWidget(), Qt::Key_Return);
    QCOMPARE(program.windows->game().finalTotal(), "125"); // every weight but page 2's
    QCOMPARE(resultText(program), QStringLiteral("راجع نفسك"));
}

void PageWindowTest::focusStartsOnTheFirstButtonInEveryGame() {
    Program program;
    // First game: Tab on every page before answering, so each page is left on its other button.
    QTest::keyClick(program.visible()->focusWidget(), Qt::Key_Return);
    for (int p = 1; p <= 7; ++p) {
        QTest::keyClick(program.visible()->focusWidget(), Qt::Key_Tab);
        QTest::keyClick(program.visible()->focusWidget(), Qt::Key_Return);
    }
    QCOMPARE(resultText(program), QStringLiteral("2"));
    program.click(ResultWindow::AgainButton);

    // Second game with Enter alone answers exactly as the first game's Enter would have.
    QTest::keyClick(program.visible()->focusWidget(), Qt::Key_Return);
    for (int p = 1; p <= 7; ++p) {
        const QString first = p == 2 ? PageWindow::NoButton : PageWindow::YesButton;
        QCOMPARE(program.visible()->focusWidget()->objectName(), first);
        QTest::keyClick(program.visible()->focusWidget(), Qt::Key_Return);
    }
    QCOMPARE(program.visible()->focusWidget()->objectName(), ResultWindow::CorrectButton);
}

void PageWindowTest::pagesShowTheirTextsAndNumbers() {
    Program program;
    program.click(StartWindow::StartButton);
    for (int p = 1; p <= 7; ++p) {
        const zorvanel::Page &page = zorvanel::PageDeck::page(p);
        Form *window = program.visible();
        QCOMPARE(window->windowTitle(), QString::fromStdString(page.caption));
        QStringList texts;
        for (const QLabel *label : window->findChildren<QLabel *>())
            texts << label->text();
        QVERIFY(texts.contains(QString::fromStdString(page.question)));
        if (page.kind == zorvanel::PageKind::Range) {
            QVERIFY(texts.contains(QString::fromStdString(page.rangeText)));
            QCOMPARE(texts.size(), 2);
        } else {
            QCOMPARE(texts.size(), int(page.cells.size()) + 1);
            for (const zorvanel::GridCell &cell : page.cells)
                QVERIFY(texts.contains(QString::fromStdString(cell.number)));
        }
        QCOMPARE(button(window, PageWindow::YesButton)->text(), QStringLiteral("نعم"));
        QCOMPARE(button(window, PageWindow::NoButton)->text(), QStringLiteral("لا"));
        program.click(PageWindow::NoButton);
    }
}

QTEST_MAIN(PageWindowTest)
#include "page_window_test.moc"
