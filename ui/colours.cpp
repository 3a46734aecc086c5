#include "colours.h"

#include <QtGlobal>

#include <algorithm>
#include <array>

namespace zorvanel::ui {

namespace {
constexpr std::uint32_t SystemColorFlag = 0x80000000;

// The colours of one palette role: in an active or inactive window, and on a disabled control.
struct RoleColours {
    QPalette::ColorRole role;
    QRgb enabled;
    QRgb disabled;
};

// The fixed colours of the texts (a black question, a blue heading, a red result) were chosen
// against this light face and lose it on a dark theme. The highlight is Fusion's blue made
// darker, the same hue and saturation: 4.96:1 on the face, as small text needs, where Fusion's
// own #308cc6 gives 3.2:1.
constexpr QRgb HighlightColour = 0xff256c99;
constexpr std::array<RoleColours, 21> WindowColours{{
    {QPalette::WindowText, 0xff000000, 0xffbebebe},
    {QPalette::Button, 0xffefefef, 0xffefefef},
    {QPalette::Light, 0xffffffff, 0xffffffff},
    {QPalette::Midlight, 0xffcacaca, 0xffcacaca},
    {QPalette::Dark, 0xff9f9f9f, 0xffbebebe},
    {QPalette::Mid, 0xffb8b8b8, 0xffb8b8b8},
    {QPalette::Text, 0xff000000, 0xffbebebe},
    {QPalette::BrightText, 0xffffffff, 0xffffffff},
    {QPalette::ButtonText, 0xff000000, 0xffbebebe},
    {QPalette::Base, 0xffffffff, 0xffefefef},
    {QPalette::Window, 0xffefefef, 0xffefefef},
    {QPalette::Shadow, 0xff767676, 0xffb1b1b1},
    {QPalette::Highlight, HighlightColour, 0xff919191},
    {QPalette::HighlightedText, 0xffffffff, 0xffffffff},
    {QPalette::Link, 0xff0000ff, 0xff0000ff},
    {QPalette::LinkVisited, 0xffff00ff, 0xffff00ff},
    {QPalette::AlternateBase, 0xfff7f7f7, 0xfff7f7f7},
    {QPalette::NoRole, 0xff000000, 0xff000000},
    {QPalette::ToolTipBase, 0xffffffdc, 0xffffffdc},
    {QPalette::ToolTipText, 0xff000000, 0xff000000},
    {QPalette::PlaceholderText, 0x80000000, 0x80000000},
}};

// The colour of a role in an active window of the palette.
QColor roleColour(QPalette::ColorRole role) {
    const auto *found = std::find_if(WindowColours.begin(), WindowColours.end(),
                                     [role](const RoleColours &each) { return each.role == role; });
    return QColor::fromRgba(found->enabled);
}
} // namespace

QColor colorOf(std::uint32_t value) {
    if (value & SystemColorFlag) {
        switch (value) {
        case SystemColor::Highlight:
            return roleColour(QPalette::Highlight);
        case SystemColor::ActiveBorder:
            // Classic desktops draw the active border in the 3-D face colour; Button is the
            // nearest role Qt has.
            return roleColour(QPalette::Button);
        default: // SystemColor::ButtonText and the rest
            return roleColour(QPalette::WindowText);
        }
    }
    return {static_cast<int>(value & 0xFF), static_cast<int>((value >> 8) & 0xFF),
            static_cast<int>((value >> 16) & 0xFF)};
}

QPalette windowPalette() {
    QPalette colours;
    for (const RoleColours &each : WindowColours) {
        colours.setColor(QPalette::Active, each.role, QColor::fromRgba(each.enabled));
        colours.setColor(QPalette::Inactive, each.role, QColor::fromRgba(each.enabled));
        colours.setColor(QPalette::Disabled, each.role, QColor::fromRgba(each.disabled));
    }
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
    colours.setColor(QPalette::Accent, QColor::fromRgba(HighlightColour));
#endif
    return colours;
}

} // namespace zorvanel::ui
