#pragma once

#include "toolkit.h"

namespace zorvanel {
struct Page;
}

namespace zorvanel::ui {

class WindowSet;

// What every question page has: its yes and no buttons, and the step on either answer. The
// card and range windows add what they show.
class PageWindow : public Form {
    Q_OBJECT
public:
    // clientWidth/Height in twips; noLeft is the left edge of the no button.
    PageWindow(WindowSet &windows, const Page &page, double clientWidth, double clientHeight,
               double noLeft);

    int pageIndex() const { return m_page; }

    // The captions of the yes and no buttons, as they are drawn in a button's box.
    static QList<LabelDesign> buttonCaptions();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void answer(bool yes);

    WindowSet &m_windows;
    int m_page;
    QPushButton *m_firstButton;
};

} // namespace zorvanel::ui
