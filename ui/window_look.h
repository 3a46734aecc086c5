#pragma once

// The look the windows of a window set are drawn in, whatever colour theme or style the desktop
// or QT_STYLE_OVERRIDE gives the application: the windows' own palette and Qt's Fusion style, which
// draws every control in that palette. The window set owns it and deletes its windows first. The
// windows' icon is the application's (setUpApplication), which every window without one of its
// own takes.

#include <QPalette>
#include <QStyle>

#include <memory>

namespace zorvanel::ui {

class WindowLook {
public:
    WindowLook();
    ~WindowLook();
    WindowLook(const WindowLook &) = delete;
    WindowLook &operator=(const WindowLook &) = delete;

    const QPalette &palette() const { return m_palette; }
    // Set on each window and each control, it also outlasts a style the desktop changes while
    // the program runs.
    QStyle *style() const { return m_style.get(); }

private:
    QPalette m_palette;
    std::unique_ptr<QStyle> m_style;
};

} // namespace zorvanel::ui
