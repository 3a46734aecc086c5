#include "page_window.h"

#include "page_deck.h"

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
    return {{YesButton, yesCaption(), box, caption}, {NoButton, noCaption(), box, caption}};
}

PageWindow::PageWindow(FormShared &shared, const Page &page)
    : Form(shared, QString::fromStdString(page.windowName), QString::fromStdString(page.caption),
           valuesOf(page).clientWidth, valuesOf(page).clientHeight, Frame::Sizable)
    , m_page(page.index) {
    const PageWindowValues &values = valuesOf(page);
    QPushButton *no =
        addButton(NoButton, noCaption(), {values.noLeft, ButtonTop, ButtonWidth, ButtonHeight});
    QPushButton *yes =
        addButton(YesButton, yesCaption(), {YesLeft, ButtonTop, ButtonWidth, ButtonHeight});
    m_firstButton = values.firstButton == FirstButton::No ? no : yes;
    QWidget::setTabOrder(m_firstButton, m_firstButton == yes ? no : yes);
    onClick(yes, [this] { Q_EMIT answered(true); });
    onClick(no, [this] { Q_EMIT answered(false); });
}

void PageWindow::showEvent(QShowEvent *event) {
    // Every game starts on the same button, whichever the last game left focused.
    if (!event->spontaneous())
        m_firstButton->setFocus();
    Form::showEvent(event);
}

} // namespace zorvanel::ui
