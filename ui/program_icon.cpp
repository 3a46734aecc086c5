#include "program_icon.h"

namespace zorvanel::ui {

QIcon programIcon() {
    QIcon drawings(QStringLiteral(":/zorvanel/zorvanel.ico"));
    for (const int size : {64, 128})
        drawings.addFile(QStringLiteral(":/zorvanel/zorvanel-%1.png").arg(size));
    return drawings;
}

} // namespace zorvanel::ui
