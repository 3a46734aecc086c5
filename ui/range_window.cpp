/*
 * Adds two centred labels to the yes/no page: the question in a fixed box, the range in the box
 * valuesOf gives that page.
 */
#include "range_window.h"

#include "page_deck.h"

namespace zorvanel::ui {

namespace {
const LabelStyle Text{.font = {"Arial", 14.25, Weight::Bold}, .alignment = Qt::AlignHCenter};
} // namespace

RangeWindow::RangeWindow(FormShared &shared, const Page &page)
    : PageWindow(shared, page) {
    addLabel(QuestionLabel, QString::fromStdString(page.question), {720, 1080, 4455, 495}, Text);
    addLabel(RangeLabel, QString::fromStdString(page.rangeText), valuesOf(page).rangeBox, Text);
}

} // namespace zorvanel::ui
