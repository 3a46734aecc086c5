#include "card_window.h"

#include "page_deck.h"

namespace zorvanel::ui {

namespace {
const LabelStyle Question{{"Arial", 12, true}, 0x00000000, Qt::AlignHCenter};
const LabelStyle Number{{"Arial", 14.25, true}, SystemColor::Highlight, Qt::AlignHCenter, true};
constexpr double GridLeft = 240;
constexpr double GridTop = 720;
constexpr double CellPitch = 600;
constexpr double CellSize = 495;
constexpr double NoLeft = 3840;
// Page 5's window came out 15 twips narrower and higher than the others; it stays that way.
constexpr int OddSizedPage = 5;

double clientWidth(const Page &page) {
    return page.index == OddSizedPage ? 5805 : 5820;
}
double clientHeight(const Page &page) {
    return page.index == OddSizedPage ? 4665 : 4650;
}
} // namespace

CardWindow::CardWindow(WindowSet &windows, const Page &page)
    : PageWindow(windows, page, clientWidth(page), clientHeight(page), NoLeft) {
    for (const LabelDesign &label : labelsOf(page))
        addLabel(label.name, label.text, label.box, label.style);
}

QList<LabelDesign> CardWindow::labelsOf(const Page &page) {
    QList<LabelDesign> labels{{QStringLiteral("Label7"),
                               QString::fromStdString(page.question),
                               {840, 120, 4095, 375},
                               Question}};
    for (const GridCell &cell : page.cells) {
        const QString number = QString::fromStdString(cell.number);
        labels.append({QStringLiteral("Cell") + number,
                       number,
                       {GridLeft + CellPitch * cell.column, GridTop + CellPitch * cell.row,
                        CellSize, CellSize},
                       Number});
    }
    return labels;
}

} // namespace zorvanel::ui
