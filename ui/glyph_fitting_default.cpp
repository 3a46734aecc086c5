// Qt's own way, on Linux and in a web page; on Linux it is fontconfig's.
#include "glyph_fitting.h"

namespace zorvanel::ui {

QFont::HintingPreference glyphFitting() {
    return QFont::PreferDefaultHinting;
}

} // namespace zorvanel::ui
