/*
 * Takes the palette and creates the style once; the style dies with its WindowLook.
 */
#include "window_look.h"

#include "colours.h"

#include <QStyleFactory>

namespace zorvanel::ui {

WindowLook::WindowLook()
    : m_palette(windowPalette())
    , m_style(QStyleFactory::create(QStringLiteral("Fusion"))) {}

WindowLook::~WindowLook() = default;

} // namespace zorvanel::ui
