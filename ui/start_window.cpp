#include "start_window.h"

#include "page_window.h"
#include "window_set.h"

#include <QPushButton>

namespace zorvanel::ui {

namespace {
const LabelStyle Prompt{.font = {"Arial", 14.25, Weight::Bold}};
constexpr int IconPixels = 32;
} // namespace

StartWindow::StartWindow(WindowSet &windows)
    : Form(windows.shared(), formName(WindowSet::StartForm), QStringLiteral("Zorvanel"), 5820, 4650,
           Frame::Sizable)
    , m_windows(windows) {
    addLabel(QStringLiteral("Label1"), QStringLiteral("هل تريدنى أن أعرف ما يدور فى ذهنك  ؟"),
             {960, 720, 4455, 495}, Prompt);
    addLabel(QStringLiteral("Label2"), QStringLiteral("فكر فى رقم من   0  إلى   90   ثم أضغط الزر"),
             {720, 1440, 4575, 495}, Prompt);
    QPushButton *start = addButton(QStringLiteral("Command1"), QString(), {2040, 2520, 1695, 1215});
    start->setIcon(windowIcon()); // the program icon
    start->setIconSize({IconPixels, IconPixels});
    // The button shows only the icon; a screen reader says what it does.
    start->setAccessibleName(QStringLiteral("ابدأ اللعبة"));
    start->setFocus();
    onClick(start, [this] { startClicked(); });
}

void StartWindow::startClicked() {
    m_windows.game().startGame();
    m_windows.pageWindow(1).showForm();
    hide();
}

} // namespace zorvanel::ui
