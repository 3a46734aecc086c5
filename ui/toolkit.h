#pragma once

// The adapter between the windows' design values and Qt: lengths in twips, colours in the
// &H00BBGGRR& and system-colour notations, fonts by face and points, and Form, the top-level
// window every window of the program is built on. No window does unit arithmetic of its own.

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QRect>
#include <QWidget>

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>

class QLabel;
class QPushButton;

namespace zorvanel::ui {

// ---- Lengths ------------------------------------------------------------------------------
// A twip is 1/1440 of a logical inch: 15 twips a pixel at 96 DPI, fewer on a denser desktop.

double pixelsPerTwip();
int px(double twips);
QRect pxRect(const QRectF &twips);
float twipsFromPx(int pixels);

// ---- Colours ------------------------------------------------------------------------------

namespace SystemColor {
inline constexpr std::uint32_t Highlight = 0x8000000D;
inline constexpr std::uint32_t ButtonText = 0x80000012; // a label's text colour by default
inline constexpr std::uint32_t ActiveBorder = 0x8000000A;
} // namespace SystemColor

// &H00BBGGRR& gives that colour; &H800000nn& the colour of the palette role nearest system colour
// nn in the windows' own light palette, never in the desktop's colour theme.
QColor colorOf(std::uint32_t value);

// ---- Fonts --------------------------------------------------------------------------------

struct FontSpec {
    const char *face;
    double points;
    bool bold;
};

// What a window or control without a font of its own uses.
inline constexpr FontSpec DefaultFont{"MS Sans Serif", 8.25, false};

// The installed Arabic faces that stand in for the design faces, which Linux does not have:
// one for the large texts (Arial) and one that stays legible at the small default size.
inline constexpr const char *ArabicFace = "Scheherazade";
inline constexpr const char *SmallArabicFace = "Noto Sans Arabic UI";
// The face of the digits and Latin letters, drawn to Arial's measures; every font takes them
// from it, not from its Arabic face nor from whatever face the machine falls back to.
inline constexpr const char *LatinFace = "Liberation Sans";

// Prepares the application object for the windows, once, before the first window is built: the
// program's name, desktop entry and icon, the Arabic faces that stand in for the design faces,
// bold drawn at every size, and no quitting when the last window is hidden (the window set says
// when the program ends).
void setUpApplication();

// The design font as drawn here: its stand-in face, then the Latin face for what that lacks.
QFont fontOf(const FontSpec &design);

// ---- Windows and controls ---------------------------------------------------------------

// The program icon: 32 by 32 pixels through a 256-colour palette with a transparency mask,
// with 64 and 128 pixel drawings of the same design for high-density screens.
QIcon programIcon();

enum class Frame {
    Sizable,   // resizable, minimise and close boxes, no maximise box, a taskbar entry
    ToolWindow // fixed size, small title bar with a close box only, no taskbar entry
};

struct LabelStyle {
    FontSpec font = DefaultFont;
    std::uint32_t foreColor = SystemColor::ButtonText;
    Qt::Alignment alignment = Qt::AlignLeft;
    bool rightToLeft = false;
    bool autoSize = false; // the label takes the size of its text
};

// A label as a window's design gives it: its name, its text, its box in twips, its style.
struct LabelDesign {
    QString name;
    QString text;
    QRectF box;
    LabelStyle style;
};

// Draws each text as its label will draw it into an image that is then dropped: the font
// engines, glyphs and shaping that the texts need are then ready for the window that first
// shows them, which is not created for this.
void prepareToDraw(const QList<LabelDesign> &labels);

// What the window manager has shown of its frames: the frame it last drew around a window of
// each kind. It frames a window only once the window is on the screen; the windows after the
// first of a kind are centred with this frame before they are shown.
class FrameMemory {
public:
    // The frame a window of this kind will likely get: the last one of its kind, else the other
    // kind's, which differs at most in the title bar and the border; none while neither is known.
    QMargins expected(Frame kind) const;
    void learn(Frame kind, const QMargins &frame);

private:
    static std::size_t index(Frame kind);

    std::array<QMargins, 2> m_frames;
};

// A top-level window laid out in twips. It is shown modeless and without owner, centred on the
// screen the first time and where it was left every later time.
class Form : public QWidget {
    Q_OBJECT
public:
    // name is the window's name in the window set ("Form1" .. "Form10"); frames is what the
    // window set has learnt of the window manager's frames.
    Form(FrameMemory &frames, const QString &name, const QString &caption, double clientWidth,
         double clientHeight, Frame frame);

    QLabel *addLabel(const QString &name, const QString &text, QRectF box, const LabelStyle &style);
    QPushButton *addButton(const QString &name, const QString &text, QRectF box);

    // Runs handler on every click of button while this window is shown. A button held down by
    // the mouse while its window goes away still clicks when let go; that click does nothing.
    void onClick(QPushButton *button, std::function<void()> handler);

    // Shows the window, active and raised; centred on its screen, frame included, the first
    // time: again as soon as the window manager's frame is known, if it differs from the one
    // expected and the user has not moved the window yet. A screen reader hears, as the window
    // becomes active, the texts its labels show at that moment.
    void showForm();

    // The outer width, frame included, in twips.
    float outerWidthTwips() const;

Q_SIGNALS:
    // The window is on the screen for the first time, framed and painted.
    void firstExposed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void describeContent();
    void placeCentred(const QMargins &frame);
    void moveFrameTo(QPoint corner);
    void learnFrame();

    FrameMemory &m_frames;
    Frame m_frame;
    bool m_placed = false;
    bool m_exposed = false;
    // From the first show until the window manager's frame is known or the window is hidden.
    bool m_framing = false;
    // Where the frame's corner was put, and the frame the window was centred with.
    QPoint m_placedAt;
    QMargins m_placedWith;
};

} // namespace zorvanel::ui
