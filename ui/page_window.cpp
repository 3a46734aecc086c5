#include "page_window.h"

#include "page_deck.h"
#include "result_rule.h"
#include "result_window.h"
#include "window_set.h"

#include <QPushButton>
#include <QShowEvent>

namespace zorvanel::ui {

namespace {
constexpr double ButtonTop = 4080;
constexpr double ButtonWidth = 900;
constexpr double ButtonHeight = 400;
constexpr double YesLeft = 4800;
// Page 2 asks its question the other way round: its no button comes first.
constexpr int NoFirstPage = 2;

QString yesCaption() {
    return QStringLiteral("نعم");
}
QString noCaption() {
    return QStringLiteral("لا");
}
} // namespace

QList<LabelDesign> PageWindow::buttonCaptions() {
    const LabelStyle caption{DefaultFont, SystemColor::ButtonText, Qt::AlignHCenter};
    const QRectF box{YesLeft, ButtonTop, ButtonWidth, ButtonHeight};
    return {{QStringLiteral("Command1"), yesCaption(), box, caption},
            {QStringLiteral("Command2"), noCaption(), box, caption}};
}

PageWindow::PageWindow(WindowSet &windows, const Page &page, double clientWidth,
                       double clientHeight, double noLeft)
    : Form(windows.frames(), QString::fromStdString(page.windowName),
           QString::fromStdString(page.caption), clientWidth, clientHeight, Frame::Sizable)
    , m_windows(windows)
    , m_page(page.index) {
    QPushButton *no = addButton(QStringLiteral("Command2"), noCaption(),
                                {noLeft, ButtonTop, ButtonWidth, ButtonHeight});
    QPushButton *yes = addButton(QStringLiteral("Command1"), yesCaption(),
                                 {YesLeft, ButtonTop, ButtonWidth, ButtonHeight});
    m_firstButton = page.index == NoFirstPage ? no : yes;
    QWidget::setTabOrder(m_firstButton, m_firstButton == yes ? no : yes);
    onClick(yes, [this] { answer(true); });
    onClick(no, [this] { answer(false); });
}

void PageWindow::showEvent(QShowEvent *event) {
    // Every game starts on the same button, whichever the last game left focused.
    if (!event->spontaneous())
        m_firstButton->setFocus();
    Form::showEvent(event);
}

void PageWindow::answer(bool yes) {
    GuessGame &game = m_windows.game();
    // A click that reaches a page which is not the one awaiting an answer (a queued second
    // click, say) must not answer another page.
    if (game.currentPage() != m_page)
        return;
    game.answer(yes);
    if (game.isFinished())
        m_windows.resultWindow().showResult(ResultRule::apply(game.finalTotal()));
    else
        m_windows.pageWindow(m_page + 1).showForm();
    hide();
}

} // namespace zorvanel::ui
