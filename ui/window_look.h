#pragma once

// The look the windows of a window set are drawn in, whatever colour theme or style the desktop
// or QT_STYLE_OVERRIDE gives the application: the windows' own palette, Qt's Fusion style, which
// draws every control in that palette, and the program icon. The window set owns it and deletes
// its windows first.

#include <QIcon>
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
    const QIcon &icon() const { return m_icon; }

private:
    QPalette m_palette;
    std::unique_ptr<QStyle> m_style;
    QIcon m_icon;
};

} // namespace zorvanel::ui
