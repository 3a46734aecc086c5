#include "fonts.h"

#include "glyph_fitting.h"

#include <QDir>
#include <QFontDatabase>
#include <QString>
#include <QStringList>

namespace zorvanel::ui {

void addFacesIn(const QString &path) {
    const QDir folder(path);
    // A face that does not load leaves its texts to the machine's own faces, as on a machine
    // without them.
    for (const QString &file : folder.entryList({QStringLiteral("*.ttf")}, QDir::Files))
        QFontDatabase::addApplicationFont(folder.filePath(file));
}

void installFontSubstitutions() {
    // The windows name Arial and MS Sans Serif with the Arabic character set. Neither face is
    // on Linux, and the usual stand-ins draw Arabic through a wider fallback that overflows the
    // labels. Scheherazade (fonts-sil-scheherazade, the same version in Debian 12, 13 and
    // testing) has a bold of its own, draws every hamza and fits every text of the program;
    // at 8.25 points its letters blur, so the buttons and the greeting take Noto Sans Arabic UI
    // (fonts-noto-ui-core), made for small interface text. Digits and Latin letters come from
    // Liberation Sans (fonts-liberation), which has Arial's measures (fontOf).
    QFont::insertSubstitution(QStringLiteral("Arial"), QString::fromLatin1(ArabicFace));
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"),
                              QString::fromLatin1(SmallArabicFace));
}

QFont fontOf(const FontSpec &design) {
    // Asking for the stand-in face itself draws the same glyphs, but spares Qt a search of every
    // installed font for the design face, and for its fallbacks, the first time a text is drawn.
    const QString face = QFont::substitute(QString::fromLatin1(design.face));
    QFont font(face);
    const QString latin = QString::fromLatin1(LatinFace);
    if (face.compare(QLatin1String(ArabicFace), Qt::CaseInsensitive) == 0) {
        // Scheherazade has digits and Latin letters of its own, drawn like Times: Arial's come
        // first. The line, and so where a text stands in its label, is then Arial's too.
        font.setFamilies({latin, face});
    } else if (face.compare(latin, Qt::CaseInsensitive) != 0) {
        // Noto Sans Arabic UI has no Latin letters. It stays first, so that the line of an
        // autosized label, the greeting, is tall enough for its Arabic letters.
        font.setFamilies({face, latin});
    }
    font.setPointSizeF(design.points);
    font.setBold(design.weight == Weight::Bold);
    if (const QFont::HintingPreference fitting = glyphFitting();
        fitting != QFont::PreferDefaultHinting)
        font.setHintingPreference(fitting);
    return font;
}

} // namespace zorvanel::ui
