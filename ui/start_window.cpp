#include "start_window.h"

#include <QPushButton>

namespace zorvanel::ui {

namespace {
const LabelStyle Prompt{.font = {"Arial", 14.25, Weight::Bold}};
constexpr int IconPixels = 32;
} // namespace

StartWindow::StartWindow(FormShared &shared)
    : Form(shared, formName(Number), QStringLiteral("Zorvanel"), 5820, 4650, Frame::Sizable) {
    addLabel(QuestionLabel, QStringLiteral("هل تريدنى أن أعرف ما يدور فى ذهنك  ؟"),
             {960, 720, 4455, 495}, Prompt);
    addLabel(InstructionLabel, QStringLiteral("فكر فى رقم من   0  إلى   90   ثم أضغط الزر"),
             {720, 1440, 4575, 495}, Prompt);
    QPushButton *start = addButton(StartButton, QString(), {2040, 2520, 1695, 1215});
    start->setIcon(windowIcon()); // the program icon
    start->setIconSize({IconPixels, IconPixels});
    // The button shows only the icon; a screen reader says what it does.
    start->setAccessibleName(QStringLiteral("ابدأ اللعبة"));
    start->setFocus();
    onClick(start, [this] { Q_EMIT startPressed(); });
}

} // namespace zorvanel::ui
