#include "program_icon.h"

#include <QImageReader>
#include <QPixmap>

namespace zorvanel::ui {

namespace {
// A PNG drawing of the program's resources, read by Qt's own PNG reader: a reader left to guess
// the format first loads every image plugin installed to ask whether it knows the file.
QPixmap drawing(const QString &name) {
    QImageReader reader(QStringLiteral(":/zorvanel/") + name, QByteArrayLiteral("png"));
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}
} // namespace

QIcon programIcon() {
    // The ICO's own image (ui/resources/zorvanel.ico), stored as a PNG.
    QIcon drawings(drawing(QStringLiteral("zorvanel-32.png")));
    for (const int size : {64, 128})
        drawings.addPixmap(drawing(QStringLiteral("zorvanel-%1.png").arg(size)));
    return drawings;
}

} // namespace zorvanel::ui
