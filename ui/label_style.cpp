#include "label_style.h"

#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace zorvanel::ui {

Qt::Alignment textAlignment(const LabelStyle &style) {
    const Qt::Alignment horizontal =
        style.alignment == Qt::AlignLeft ? Qt::AlignLeft | Qt::AlignAbsolute : style.alignment;
    return horizontal | Qt::AlignTop;
}

int inkLeftOfStart(const QFont &font, const QString &text) {
    QTextLayout layout(text, font);
    QTextOption option;
    option.setTextDirection(Qt::LeftToRight);
    layout.setTextOption(option);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    qreal left = 0;
    for (const QGlyphRun &run : layout.glyphRuns()) {
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype i = 0; i < glyphs.size(); ++i)
            left = std::min(left, positions[i].x() + run.rawFont().boundingRect(glyphs[i]).left());
    }
    return static_cast<int>(std::ceil(-left));
}

} // namespace zorvanel::ui
