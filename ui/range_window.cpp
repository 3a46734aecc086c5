#include "range_window.h"

#include "page_deck.h"

namespace zorvanel::ui {

namespace {
const LabelStyle Text{{"Arial", 14.25, true}, SystemColor::ButtonText, Qt::AlignHCenter};

// What differs between the two range windows; both range labels share one centre line.
struct RangeLayout {
    double clientWidth;
    double clientHeight;
    QRectF rangeBox;
    double noLeft;
};

const RangeLayout &layoutOf(const Page &page) {
    static const RangeLayout page6{5820, 4650, {1200, 1800, 3615, 615}, 3840};
    static const RangeLayout page7{5835, 4635, {1440, 1800, 3135, 375}, 3720};
    return page.index == 6 ? page6 : page7;
}
} // namespace

RangeWindow::RangeWindow(WindowSet &windows, const Page &page)
    : PageWindow(windows, page, layoutOf(page).clientWidth, layoutOf(page).clientHeight,
                 layoutOf(page).noLeft) {
    addLabel(QStringLiteral("Label1"), QString::fromStdString(page.question),
             {720, 1080, 4455, 495}, Text);
    addLabel(QStringLiteral("Label2"), QString::fromStdString(page.rangeText),
             layoutOf(page).rangeBox, Text);
}

} // namespace zorvanel::ui
