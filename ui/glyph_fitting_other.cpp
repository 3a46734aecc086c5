// Linux and the browser: Qt's own way, which on Linux is fontconfig's.
#include "glyph_fitting.h"

namespace zorvanel::ui {

QFont::HintingPreference glyphFitting() {
    return QFont::PreferDefaultHinting;
}

} // namespace zorvanel::ui
