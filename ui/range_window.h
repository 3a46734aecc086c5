#pragma once

#include "page_window.h"

namespace zorvanel::ui {

// Form6 and Form7: a page that asks whether the number lies in a stated range.
class RangeWindow : public PageWindow {
    Q_OBJECT
public:
    RangeWindow(WindowSet &windows, const Page &page);
};

} // namespace zorvanel::ui
