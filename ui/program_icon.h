#pragma once

#include <QIcon>

namespace zorvanel::ui {

// The program icon: 32 by 32 pixels through a 256-colour palette with a transparency mask,
// with 64 and 128 pixel drawings of the same design for high-density screens. Each call makes
// an icon of its own; its pixels are read from the program's resources when first drawn.
QIcon programIcon();

} // namespace zorvanel::ui
