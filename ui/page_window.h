#pragma once

#include "form.h"

#include <QRectF>

namespace zorvanel {
struct Page;
}

namespace zorvanel::ui {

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

// What every question page has: its yes and no buttons, which say which answer the user gave.
// The card and range windows add what they show.
class PageWindow : public Form {
    Q_OBJECT
public:
    // The object names of its buttons.
    static constexpr QLatin1StringView YesButton{"Command1"};
    static constexpr QLatin1StringView NoButton{"Command2"};

    PageWindow(FormShared &shared, const Page &page);

    int pageIndex() const { return m_page; }

    // The window values of page 1..7.
    static const PageWindowValues &valuesOf(const Page &page);

    // The captions of the yes and no buttons, as they are drawn in a button's box.
    static QList<LabelDesign> buttonCaptions();

Q_SIGNALS:
    // The user answered this page, yes or no.
    void answered(bool yes);

protected:
    void showEvent(QShowEvent *event) override;

private:
    int m_page;
    QPushButton *m_firstButton;
};

} // namespace zorvanel::ui
