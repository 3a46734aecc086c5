#pragma once

// Form, the top-level window every window of the program is built on, laid out in twips.

#include "frame_memory.h"
#include "label_style.h"
#include "window_look.h"

#include <QWidget>

#include <functional>

class QAccessibleInterface;
class QLabel;
class QPushButton;

namespace zorvanel::ui {

class FormPlacement;

// What the windows of one window set share, for as long as the set lives.
struct FormShared {
    WindowLook look;
    FrameMemory frames;
};

// The name of window number 1..10 in the program: "Form<number>".
QString formName(int number);

// A top-level window shown modeless and without owner, centred on the screen the first time it
// is shown and where it was left every later time. Each time it is shown, a screen reader hears,
// as it becomes active, the texts its labels show at that moment.
class Form : public QWidget {
    Q_OBJECT
public:
    // name is the window's name in the window set ("Form1" .. "Form10"); shared, what its window
    // set gives every window.
    Form(FormShared &shared, const QString &name, const QString &caption, double clientWidth,
         double clientHeight, Frame frame);

    // A control's name is the one the windows' design gives it ("Label1", "Command1"), so that
    // the design and the code can be read side by side.
    QLabel *addLabel(const QString &name, const QString &text, QRectF box, const LabelStyle &style);
    QPushButton *addButton(const QString &name, const QString &text, QRectF box);

    // Runs handler on every click of button while this window is shown. A button held down by
    // the mouse while its window goes away still clicks when let go; that click does nothing.
    void onClick(QPushButton *button, std::function<void()> handler);

    // Shows the window, active and raised.
    void showForm();

    // Every show, however it is asked for, places the window and describes it first.
    void setVisible(bool visible) override;

    // The outer width, frame included, in twips.
    float outerWidthTwips() const;

    // A screen reader's view of a Form: a window, by its title, where Qt would present a plain
    // top-level QWidget as a client area. For QAccessible::installFactory.
    static QAccessibleInterface *accessibleInterface(const QString &className, QObject *object);

Q_SIGNALS:
    // The window is on the screen for the first time, framed and painted.
    void firstExposed();
    // The user closed the window with its close box (or the window was asked to close).
    void closed();

protected:
    void closeEvent(QCloseEvent *event) override;
    // Until the window is first on the screen: tells firstExposed().
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void describeContent();

    const WindowLook &m_look;
    FormPlacement *const m_placement;
    bool m_shown = false;
};

} // namespace zorvanel::ui
