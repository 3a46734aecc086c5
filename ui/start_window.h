#pragma once

#include "form.h"

namespace zorvanel::ui {

class WindowSet;

// Form8, the first window: asks the user to think of a number and starts a game from its
// picture button.
class StartWindow : public Form {
    Q_OBJECT
public:
    explicit StartWindow(WindowSet &windows);

private:
    void startClicked();

    WindowSet &m_windows;
};

} // namespace zorvanel::ui
