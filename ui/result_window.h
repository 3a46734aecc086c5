#pragma once

#include "form.h"

namespace zorvanel {
struct ResultDisplay;
}

namespace zorvanel::ui {

// Form9: announces the result, teases the user with a "wrong" button that runs from the mouse,
// and says when the user asks for another game or for the way out.
class ResultWindow : public Form {
    Q_OBJECT
public:
    static constexpr int Number = 9; // "Form9"
    // The object names of its controls.
    static constexpr QLatin1StringView HeadingLabel{"Label2"};
    static constexpr QLatin1StringView ResultLabel{"Label1"};
    static constexpr QLatin1StringView CorrectButton{"Command1"};
    static constexpr QLatin1StringView WrongLeftButton{"Command2"};
    static constexpr QLatin1StringView WrongRightButton{"Command3"};
    static constexpr QLatin1StringView AgainButton{"Command4"};
    static constexpr QLatin1StringView ExitButton{"Command5"};

    explicit ResultWindow(FormShared &shared);

    // Fills both labels from the display, then shows the window.
    void showResult(const ResultDisplay &display);

Q_SIGNALS:
    // The user pressed "تانى": another game.
    void againPressed();
    // The user pressed "خروج": the way out.
    void exitPressed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLabel *m_heading;
    QLabel *m_result;
    QPushButton *m_correct;
    QPushButton *m_wrongLeft;
    QPushButton *m_wrongRight;
};

} // namespace zorvanel::ui
