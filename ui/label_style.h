#pragma once

// How a label draws its text, as the windows' design gives it: font, colour, alignment,
// reading direction and whether the label takes the size of its text.

#include "colours.h"
#include "fonts.h"

#include <QRectF>
#include <QString>

#include <cstdint>

class QTextLayout;

namespace zorvanel::ui {

struct LabelStyle {
    FontSpec font = DefaultFont;
    std::uint32_t foreColor = SystemColor::ButtonText;
    Qt::Alignment alignment = Qt::AlignLeft;
    bool rightToLeft = false;
    bool autoSize = false; // the label takes the size of its text
};

// A label as a window's design gives it: its name, its text, its box in twips, its style.
struct LabelDesign {
    QString name;
    QString text;
    QRectF box;
    LabelStyle style;
};

// Where the label puts its text in its box: at the top, and at the left edge also for Arabic
// text when the style says left, where Qt would mirror the alignment for right-to-left text.
Qt::Alignment textAlignment(const LabelStyle &style);

// How many pixels the ink of text, laid out from left to right in font, reaches left of the point
// where the line starts: a final reh sweeps its tail below and past it.
int inkLeftOfStart(const QFont &font, const QString &text);

// Lays layout's text out from left to right as one line, the way a label's ink is measured.
void layOutAsOneLine(QTextLayout &layout);

} // namespace zorvanel::ui
