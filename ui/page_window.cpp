#include "page_window.h"

#include "page_deck.h"
#include "result_rule.h"
#include "result_window.h"
#include "window_set.h"

#include <QPushButton>
#include <QShowEvent>

#include <array>

namespace zorvanel::ui {

namespace {
constexpr double ButtonTop = 4080;
constexpr double ButtonWidth = 900;
constexpr double ButtonHeight = 400;
constexpr double YesLeft = 4800;

// Form1 to Form7. Form5 came out 15 twips narrower and higher than the other card windows, and
// Form7's no button 120 twips left of the others; they stay that way.
const std::array<PageWindowValues, 7> PageWindows{{
    {5820, 4650, 3840, FirstButton::Yes, {}},
    {5820, 4650, 3840, FirstButton::No, {}},
    {5820, 4650, 3840, FirstButton::Yes, {}},
    {5820, 4650, 3840, FirstButton::Yes, {}},
    {5805, 4665, 3840, FirstButton::Yes, {}},
    // Both range labels share one centre line.
    {5820, 4650, 3840, FirstButton::Yes, {1200, 1800, 3615, 615}},
    {5835, 4635, 3720, FirstButton::Yes, {1440, 1800, 3135, 375}},
}};

QString yesCaption() {
    return QStringLiteral("نعم");
}
QString noCaption() {
    return QStringLiteral("لا");
}
} // namespace

const PageWindowValues &PageWindow::valuesOf(const Page &page) {
    return PageWindows.at(static_cast<std::size_t>(page.index - 1));
}

QList<LabelDesign> PageWindow::buttonCaptions() {
    const LabelStyle caption{.alignment = Qt::AlignHCenter};
    const QRectF box{YesLeft, ButtonTop, ButtonWidth, ButtonHeight};
    return {{QStringLiteral("Command1"), yesCaption(), box, caption},
            {QStringLiteral("Command2"), noCaption(), box, caption}};
}

PageWindow::PageWindow(WindowSet &windows, const Page &page)
    : Form(windows.shared(), QString::fromStdString(page.windowName),
           QString::fromStdString(page.caption), valuesOf(page).clientWidth,
           valuesOf(page).clientHeight, Frame::Sizable)
    , m_windows(windows)
    , m_page(page.index) {
    const PageWindowValues &values = valuesOf(page);
    QPushButton *no = addButton(QStringLiteral("Command2"), noCaption(),
                                {values.noLeft, ButtonTop, ButtonWidth, ButtonHeight});
    QPushButton *yes = addButton(QStringLiteral("Command1"), yesCaption(),
                                 {YesLeft, ButtonTop, ButtonWidth, ButtonHeight});
    m_firstButton = values.firstButton == FirstButton::No ? no : yes;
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
