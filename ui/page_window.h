#pragma once

#include "form.h"

#include <QRectF>

namespace zorvanel {
struct Page;
}

namespace zorvanel::ui {

class WindowSet;

// Which of its two buttons a page window puts first in its focus order, and so has the focus
// whenever the window is shown.
enum class FirstButton { Yes, No };

// What differs between the seven page windows, all in twips.
struct PageWindowValues {
    double clientWidth;
    double clientHeight;
    double noLeft; // the no button's left edge; the yes button's is the same on every page
    FirstButton firstButton;
    QRectF rangeBox; // the range label's box, on the range windows alone
};

// What every question page has: its yes and no buttons, and the step on either answer. The
// card and range windows add what they show.
class PageWindow : public Form {
    Q_OBJECT
public:
    PageWindow(WindowSet &windows, const Page &page);

    int pageIndex() const { return m_page; }

    // The window values of page 1..7.
    static const PageWindowValues &valuesOf(const Page &page);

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
