#pragma once

// Lengths as the windows' design gives them, in twips, and as Qt lays them out, in pixels. A
// twip is 1/1440 of a logical inch: 15 twips a pixel at 96 DPI, fewer on a denser desktop. No
// window does unit arithmetic of its own.

#include <QRect>

namespace zorvanel::ui {

double pixelsPerTwip();
int px(double twips);
QRect pxRect(const QRectF &twips);
float twipsFromPx(int pixels);

} // namespace zorvanel::ui
