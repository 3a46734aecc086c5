#include "label_style.h"

#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <limits>

namespace zorvanel::ui {

namespace {

// The furthest any glyph of the face reaches left of its own origin, in pixels: the xMin of the
// font's 'head' table, less a pixel for hinting and a 24th of the size for a bold that FreeType
// makes by widening the regular glyphs. Minus infinity when the face does not say.
qreal leftmostInkOfFace(const QRawFont &face) {
    // In 'head': version, revision, checksum adjustment, magic, flags, units per em, two dates.
    constexpr int XMinOffset = 36;
    constexpr qreal EmboldenedPerSize = 1.0 / 24;
    const QByteArray head = face.fontTable("head");
    if (head.size() < XMinOffset + 2 || face.unitsPerEm() <= 0)
        return -std::numeric_limits<qreal>::infinity();
    const auto *bytes = reinterpret_cast<const uchar *>(head.constData()) + XMinOffset;
    const auto xMin = static_cast<qint16>((bytes[0] << 8) | bytes[1]);
    return xMin * face.pixelSize() / face.unitsPerEm() - 1 - face.pixelSize() * EmboldenedPerSize;
}

} // namespace

Qt::Alignment textAlignment(const LabelStyle &style) {
    const Qt::Alignment horizontal =
        style.alignment == Qt::AlignLeft ? Qt::AlignLeft | Qt::AlignAbsolute : style.alignment;
    return horizontal | Qt::AlignTop;
}

void layOutAsOneLine(QTextLayout &layout) {
    QTextOption option;
    option.setTextDirection(Qt::LeftToRight);
    layout.setTextOption(option);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
}

int inkLeftOfStart(const QFont &font, const QString &text) {
    if (text.isEmpty())
        return 0;
    QTextLayout layout(text, font);
    layOutAsOneLine(layout);
    qreal left = 0;
    for (const QGlyphRun &run : layout.glyphRuns()) {
        const QRawFont face = run.rawFont();
        // Only a glyph near the start can reach past it: the ink of a glyph further right ends
        // before the face's leftmost ink could, and its outline is never loaded for this.
        const qreal reach = leftmostInkOfFace(face);
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype i = 0; i < glyphs.size(); ++i) {
            if (positions[i].x() + reach < left)
                left = std::min(left, positions[i].x() + face.boundingRect(glyphs[i]).left());
        }
    }
    return static_cast<int>(std::ceil(-left));
}

} // namespace zorvanel::ui
