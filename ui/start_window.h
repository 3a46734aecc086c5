#pragma once

#include "form.h"

namespace zorvanel::ui {

// Form8, the first window: asks the user to think of a number and says when the user presses
// its picture button to start a game.
class StartWindow : public Form {
    Q_OBJECT
public:
    static constexpr int Number = 8; // "Form8"
    // The object names of its controls.
    static constexpr QLatin1StringView QuestionLabel{"Label1"};
    static constexpr QLatin1StringView InstructionLabel{"Label2"};
    static constexpr QLatin1StringView StartButton{"Command1"};

    explicit StartWindow(FormShared &shared);

Q_SIGNALS:
    // The user pressed the picture button: a game is to begin.
    void startPressed();
};

} // namespace zorvanel::ui
