#pragma once

// Colours as the windows' design gives them, and the palette every window is drawn in. The
// design writes a colour as &H00BBGGRR&, its blue, green and red bytes, blue the highest; or as
// &H800000nn&, system colour number nn.

#include <QColor>
#include <QPalette>

#include <cstdint>

namespace zorvanel::ui {

// The fixed colours the windows use, in the &H00BBGGRR& notation.
namespace BgrColor {
inline constexpr std::uint32_t Black = 0x00000000;
inline constexpr std::uint32_t Red = 0x000000FF;
inline constexpr std::uint32_t Blue = 0x00FF0000;
} // namespace BgrColor

namespace SystemColor {
inline constexpr std::uint32_t Highlight = 0x8000000D;
inline constexpr std::uint32_t ButtonText = 0x80000012; // a label's text colour by default
inline constexpr std::uint32_t ActiveBorder = 0x8000000A;
} // namespace SystemColor

// &H00BBGGRR& gives that colour; &H800000nn& the colour of the palette role nearest system colour
// nn in the windows' own light palette, never in the desktop's colour theme.
QColor colorOf(std::uint32_t value);

// The windows' own palette, whatever colour theme the desktop has: the light grey face, black
// text and white fields of a classic desktop, as Qt's Fusion style draws them. Every role is
// set, so none of the desktop's colours reaches a window that has it.
QPalette windowPalette();

} // namespace zorvanel::ui
