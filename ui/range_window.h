#pragma once

#include "page_window.h"

namespace zorvanel::ui {

// Form6 and Form7: a page that asks whether the number lies in a stated range.
class RangeWindow : public PageWindow {
    Q_OBJECT
public:
    // The object names of its question and of the range that completes it.
    static constexpr QLatin1StringView QuestionLabel{"Label1"};
    static constexpr QLatin1StringView RangeLabel{"Label2"};

    RangeWindow(FormShared &shared, const Page &page);
};

} // namespace zorvanel::ui
