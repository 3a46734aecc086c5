#pragma once

// Fonts as the windows' design gives them, by face, points and weight, and the installed faces
// that draw them: the design's faces are not on Linux.

#include <QFont>

namespace zorvanel::ui {

enum class Weight { Regular, Bold };

struct FontSpec {
    const char *face;
    double points;
    Weight weight;
};

// What a window or control without a font of its own uses.
inline constexpr FontSpec DefaultFont{"MS Sans Serif", 8.25, Weight::Regular};

// The installed Arabic faces that stand in for the design faces, which Linux does not have:
// one for the large texts (Arial) and one that stays legible at the small default size.
inline constexpr const char *ArabicFace = "Scheherazade";
inline constexpr const char *SmallArabicFace = "Noto Sans Arabic UI";
// The face of the digits and Latin letters, drawn to Arial's measures; every font takes them
// from it, not from its Arabic face nor from whatever face the machine falls back to.
inline constexpr const char *LatinFace = "Liberation Sans";

// Adds the faces (*.ttf) in a folder, of the disk or of the program's resources, so that the
// windows are drawn in them whatever faces the machine has. A folder that does not exist adds
// none.
void addFacesIn(const QString &folder);

// Makes the design faces stand for their stand-ins wherever a font names them. Qt keeps the
// substitutions for the whole process.
void installFontSubstitutions();

// The design font as drawn here: its stand-in face, then the Latin face for what that lacks.
QFont fontOf(const FontSpec &design);

} // namespace zorvanel::ui
