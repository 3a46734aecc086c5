/*
 * Converts both ways through one factor, read afresh from the primary screen on each call.
 */
#include "units.h"

#include <QGuiApplication>
#include <QScreen>

#include <cmath>

namespace zorvanel::ui {

namespace {
constexpr double TwipsPerInch = 1440.0;
} // namespace

double pixelsPerTwip() {
    const QScreen *screen = QGuiApplication::primaryScreen();
    // With no screen, 15 twips make a pixel.
    const double dpi = screen ? screen->logicalDotsPerInch() : 96.0;
    return dpi / TwipsPerInch;
}

int px(double twips) {
    return static_cast<int>(std::lround(twips * pixelsPerTwip()));
}

QRect pxRect(const QRectF &twips) {
    // Each value rounds alone: at 96 DPI, left 7 and width 7 both give 0, though 14 gives 1.
    return {px(twips.left()), px(twips.top()), px(twips.width()), px(twips.height())};
}

float twipsFromPx(int pixels) {
    return static_cast<float>(pixels / pixelsPerTwip());
}

} // namespace zorvanel::ui
