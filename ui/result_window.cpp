/*
 * Shows a game's result and reports what the user wants next through two signals. The constructor
 * builds the labels and buttons once, with the result still empty; showResult fills them in before
 * each showing. While the window is up, eventFilter swaps the two wrong buttons, so that one is
 * shown and the other hidden.
 */
#include "result_window.h"

#include "result_rule.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>

namespace zorvanel::ui {

namespace {
const LabelStyle Heading{.font = {"Arial", 14.25, Weight::Bold},
                         .foreColor = BgrColor::Blue,
                         .alignment = Qt::AlignHCenter};
const LabelStyle Result{.font = {"Arial", 48, Weight::Bold},
                        .foreColor = BgrColor::Red,
                        .alignment = Qt::AlignHCenter,
                        .rightToLeft = true};
constexpr double RowTop = 3360;
constexpr double BottomTop = 4080;
constexpr double ButtonWidth = 900;
constexpr double ButtonHeight = 400;
} // namespace

// The twins stand 1080 twips to either side of the correct button's 2520, at 1440 and 3600; with
// buttons 900 wide that leaves gaps of 180.
ResultWindow::ResultWindow(FormShared &shared)
    : Form(shared, formName(Number), QStringLiteral("إليك الرقم"), 5835, 4635, Frame::ToolWindow)
    , m_heading(addLabel(HeadingLabel, QStringLiteral("رقمك هو"), {3720, 240, 1815, 375}, Heading))
    , m_result(addLabel(ResultLabel, QString(), {1200, 1440, 3735, 1575}, Result))
    , m_correct(
          addButton(CorrectButton, QStringLiteral("صح"), {2520, RowTop, ButtonWidth, ButtonHeight}))
    , m_wrongLeft(addButton(WrongLeftButton, QStringLiteral("خطأ"),
                            {1440, RowTop, ButtonWidth, ButtonHeight}))
    , m_wrongRight(addButton(WrongRightButton, QStringLiteral("خطأ"),
                             {3600, RowTop, ButtonWidth, ButtonHeight})) {
    QPushButton *again = addButton(AgainButton, QStringLiteral("تانى"),
                                   {1080, BottomTop, ButtonWidth, ButtonHeight});
    QPushButton *exit =
        addButton(ExitButton, QStringLiteral("خروج"), {120, BottomTop, ButtonWidth, ButtonHeight});
    m_wrongLeft->hide();
    for (QPushButton *wrong : {m_wrongLeft, m_wrongRight}) {
        // Without tracking, Qt sends move events only while a mouse button is held, and hovering
        // would not trigger the swap.
        wrong->setMouseTracking(true);
        wrong->installEventFilter(this);
    }
    // Tab skips hidden widgets, so whichever twin is shown comes between the correct and again
    // buttons.
    setTabOrder(m_correct, m_wrongLeft);
    setTabOrder(m_wrongLeft, m_wrongRight);
    setTabOrder(m_wrongRight, again);
    setTabOrder(again, exit);
    m_correct->setFocus();
    onClick(again, [this] { Q_EMIT againPressed(); });
    onClick(exit, [this] { Q_EMIT exitPressed(); });
}

void ResultWindow::showResult(const ResultDisplay &display) {
    m_result->setText(QString::fromStdString(display.text));
    m_heading->setVisible(display.headingVisible);
    // Each game's result opens on "صح", as the first one did.
    m_correct->setFocus();
    // Comes last because showForm builds the screen reader's description from the labels' current
    // text and leaves out a hidden heading.
    showForm();
}

bool ResultWindow::eventFilter(QObject *watched, QEvent *event) {
    // The runaway button: whenever the pointer moves over the "wrong" button shown, it gives
    // way to its twin on the other side of "صح".
    if (event->type() == QEvent::MouseMove && (watched == m_wrongLeft || watched == m_wrongRight)) {
        auto *shown = static_cast<QPushButton *>(watched);
        if (shown->isVisible()) {
            shown->hide();
            (shown == m_wrongLeft ? m_wrongRight : m_wrongLeft)->show();
        }
        return true;
    }
    // Form watches its own window handle through this function, so other events must reach it.
    return Form::eventFilter(watched, event);
}

} // namespace zorvanel::ui
