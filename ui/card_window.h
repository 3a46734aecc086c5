#pragma once

#include "page_window.h"

namespace zorvanel::ui {

// Form1 .. Form5: a page that shows a card of numbers in a grid of nine columns.
class CardWindow : public PageWindow {
    Q_OBJECT
public:
    // The object names of its question and of the cell that shows number.
    static constexpr QLatin1StringView QuestionLabel{"Label7"};
    static QString cellName(const QString &number);

    CardWindow(FormShared &shared, const Page &page);

    // The labels of the page's window: its question and a label for each number of its card.
    static QList<LabelDesign> labelsOf(const Page &page);
};

} // namespace zorvanel::ui
