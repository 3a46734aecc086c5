#pragma once

#include "form.h"

namespace zorvanel {
struct ResultDisplay;
}

namespace zorvanel::ui {

class WindowSet;

// Form9: announces the result, teases the user with a "wrong" button that runs from the mouse,
// and offers another game or the way out.
class ResultWindow : public Form {
    Q_OBJECT
public:
    explicit ResultWindow(WindowSet &windows);

    // Fills both labels from the display, then shows the window.
    void showResult(const ResultDisplay &display);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void againClicked();
    void exitClicked();

    WindowSet &m_windows;
    QLabel *m_heading;
    QLabel *m_result;
    QPushButton *m_correct;
    QPushButton *m_wrongLeft;  // Command2
    QPushButton *m_wrongRight; // Command3
};

} // namespace zorvanel::ui
