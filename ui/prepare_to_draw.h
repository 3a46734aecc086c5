#pragma once

// Glyphs made ready before a window needs them.

#include "label_style.h"

#include <QList>

namespace zorvanel::ui {

// Draws each text as its label will draw it into an image that is then dropped: the font
// engines, glyphs and shaping that the texts need are then ready for the window that first
// shows them, which is not created for this.
void prepareToDraw(const QList<LabelDesign> &labels);

} // namespace zorvanel::ui
