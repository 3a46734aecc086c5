#pragma once

#include "form.h"

class QTimer;

namespace zorvanel::ui {

// Form10, the last window: the program's title and icon, and a greeting that scrolls from left
// to right across the bottom until the user closes the window.
class FarewellWindow : public Form {
    Q_OBJECT
public:
    static constexpr int Number = 10; // "Form10"
    // The object names of its controls and of its timer.
    static constexpr QLatin1StringView TitleLabel{"Label1"};
    static constexpr QLatin1StringView PictureLabel{"Image1"};
    static constexpr QLatin1StringView GreetingLabel{"Label10"};
    static constexpr QLatin1StringView GreetingTimer{"Timer1"};

    explicit FarewellWindow(FormShared &shared);

    // The greeting's left edge in twips from the client area's left edge.
    float greetingLeft() const { return m_greetingLeft; }

    // One step of the greeting: restart it from the left once its left edge has passed the
    // window's outer width, then move it 40 twips right. Timer1 calls it every 10 ms.
    void onTimer();

private:
    QLabel *m_greeting;
    QTimer *const m_timer;
    float m_greetingLeft;
};

} // namespace zorvanel::ui
