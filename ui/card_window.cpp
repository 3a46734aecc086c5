/*
 * Builds the window of a card page from a list of label designs: labelsOf works out names, texts
 * and boxes without needing a window, and the constructor hands each one to addLabel.
 */
#include "card_window.h"

#include "page_deck.h"

namespace zorvanel::ui {

namespace {
const LabelStyle Question{.font = {"Arial", 12, Weight::Bold},
                          .foreColor = BgrColor::Black,
                          .alignment = Qt::AlignHCenter};
const LabelStyle Number{.font = {"Arial", 14.25, Weight::Bold},
                        .foreColor = SystemColor::Highlight,
                        .alignment = Qt::AlignHCenter,
                        .rightToLeft = true};
// The pitch runs from one cell's left or top edge to the next, which leaves 600 - 495 = 105
// between cells. A cell at column 2, row 1 has its left edge at 240 + 1200 = 1440 and its top at
// 720 + 600 = 1320.
constexpr double GridLeft = 240;
constexpr double GridTop = 720;
constexpr double CellPitch = 600;
constexpr double CellSize = 495;
} // namespace

CardWindow::CardWindow(FormShared &shared, const Page &page)
    : PageWindow(shared, page) {
    for (const LabelDesign &label : labelsOf(page))
        addLabel(label.name, label.text, label.box, label.style);
}

// The name follows the number shown, not the position: "45" gives "Cell45".
QString CardWindow::cellName(const QString &number) {
    return QStringLiteral("Cell") + number;
}

QList<LabelDesign> CardWindow::labelsOf(const Page &page) {
    QList<LabelDesign> labels{
        {QuestionLabel, QString::fromStdString(page.question), {840, 120, 4095, 375}, Question}};
    for (const GridCell &cell : page.cells) {
        const QString number = QString::fromStdString(cell.number);
        labels.append({cellName(number),
                       number,
                       {GridLeft + CellPitch * cell.column, GridTop + CellPitch * cell.row,
                        CellSize, CellSize},
                       Number});
    }
    return labels;
}

} // namespace zorvanel::ui
