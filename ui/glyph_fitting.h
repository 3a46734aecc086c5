#pragma once

#include <QFont>

namespace zorvanel::ui {

// How the windows' fonts fit their glyphs to the screen's pixels, where the platform's own way
// would not draw them as on Linux; PreferDefaultHinting leaves it to the platform. On Linux Qt
// follows fontconfig, which fits glyphs lightly (heights only) on a screen of standard density
// and not at all on a scaled one. CMake builds one implementation: glyph_fitting_windows.cpp for
// Windows, glyph_fitting_default.cpp (Qt's own way) on Linux and in a web page.
QFont::HintingPreference glyphFitting();

} // namespace zorvanel::ui
