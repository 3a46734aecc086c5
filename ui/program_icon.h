#pragma once

#include <QIcon>

namespace zorvanel::ui {

// The program icon: 32 by 32 pixels through a 256-colour palette with a transparency mask,
// with 64 and 128 pixel drawings of the same design for high-density screens. Each call reads
// them from the program's resources: the application keeps one (setUpApplication).
QIcon programIcon();

} // namespace zorvanel::ui
