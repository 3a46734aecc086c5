// Windows: Qt's FreeType engine fits glyphs fully by default there, which draws Scheherazade's
// bold with the thin strokes of its regular and rounds every advance to a whole pixel, so that
// the Arabic of bold labels looks regular and texts take other widths than on Linux. The windows
// ask for Linux's fitting instead: heights only at standard density, none on a scaled screen.
#include "glyph_fitting.h"

#include <QGuiApplication>

namespace zorvanel::ui {

QFont::HintingPreference glyphFitting() {
    const bool scaled = qGuiApp != nullptr && qGuiApp->devicePixelRatio() > 1.0;
    return scaled ? QFont::PreferNoHinting : QFont::PreferVerticalHinting;
}

} // namespace zorvanel::ui
