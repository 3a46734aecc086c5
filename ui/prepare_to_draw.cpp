#include "prepare_to_draw.h"

#include "units.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QScreen>

namespace zorvanel::ui {

void prepareToDraw(const QList<LabelDesign> &labels) {
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // The screen's density and resolution, which give the fonts their pixel sizes.
    const qreal ratio = screen->devicePixelRatio();
    const int dotsPerMeter = qRound(screen->logicalDotsPerInch() / 0.0254);
    QImage canvas(QSize(1, 1), QImage::Format_ARGB32_Premultiplied);
    for (const LabelDesign &label : labels) {
        // Each text at the same place in a box of the same size as in its window, so that its
        // glyphs fall on the same fractions of a pixel.
        const QRect box(QPoint(), pxRect(label.box).size());
        if (canvas.size() != box.size() * ratio) {
            canvas = QImage(box.size() * ratio, QImage::Format_ARGB32_Premultiplied);
            canvas.setDevicePixelRatio(ratio);
            canvas.setDotsPerMeterX(dotsPerMeter);
            canvas.setDotsPerMeterY(dotsPerMeter);
        }
        QPainter painter(&canvas);
        painter.setFont(fontOf(label.style.font));
        painter.setLayoutDirection(label.style.rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
        painter.drawText(box, int(textAlignment(label.style)), label.text);
    }
}

} // namespace zorvanel::ui
