#pragma once

// What the window tests share: a fresh program per test and the moves a person makes on it.

#include "farewell_window.h"
#include "page_window.h"
#include "result_window.h"
#include "start_window.h"
#include "toolkit.h"
#include "window_set.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace zorvanel::ui::test {

// Every window, Form1..Form10 in order, each created by the window set if it is not yet.
inline QList<Form *> everyForm(WindowSet &windows) {
    QList<Form *> forms;
    for (int page = 1; page <= 7; ++page)
        forms.append(&windows.pageWindow(page));
    forms << &windows.startWindow() << &windows.resultWindow() << &windows.farewellWindow();
    return forms;
}

// The windows that are shown right now, Form1..Form10 in order.
inline QList<Form *> visibleForms(const WindowSet &windows) {
    QList<Form *> shown;
    for (int n = 1; n <= WindowSet::FormCount; ++n) {
        if (Form *form = windows.loaded(n); form && form->isVisible())
            shown.append(form);
    }
    return shown;
}

// The one window shown; nullptr (and a failed check by the caller) when there is not exactly one.
inline Form *theVisibleForm(const WindowSet &windows) {
    const QList<Form *> shown = visibleForms(windows);
    return shown.size() == 1 ? shown.front() : nullptr;
}

inline QPushButton *button(QWidget *window, const char *name) {
    return window ? window->findChild<QPushButton *>(QString::fromLatin1(name)) : nullptr;
}

// A left click in the middle of a window's button, as a mouse would give it.
inline void clickButton(QWidget *window, const char *name) {
    QPushButton *b = button(window, name);
    QVERIFY2(b, name);
    QVERIFY2(b->isVisible(), name);
    QTest::mouseClick(b, Qt::LeftButton);
}

// Whether `text` in the label's own font stands whole inside the label's box: as wide as the
// box at most, and its ink between the top and the bottom of the box when set at the top.
inline bool textFits(const QLabel &label, const QString &text) {
    const QFontMetricsF metrics(label.font());
    const QRectF ink = metrics.tightBoundingRect(text);
    return metrics.horizontalAdvance(text) <= label.width() && metrics.ascent() + ink.top() >= 0 &&
           metrics.ascent() + ink.bottom() <= label.height();
}

// The program as main() builds it, one per test.
class Program {
public:
    Program()
        : windows(std::make_unique<WindowSet>()) {
        windows->start();
    }
    ~Program() { flushDeletes(); }
    Program(const Program &) = delete;
    Program &operator=(const Program &) = delete;

    static void flushDeletes() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    Form *visible() const { return theVisibleForm(*windows); }

    // Clicks on the visible window's button; the visible window afterwards.
    Form *click(const char *name) {
        clickButton(visible(), name);
        return visible();
    }

    // From the start window, one game of "YNYYNYN"-style answers by mouse.
    void playByMouse(const QString &answers) {
        click("Command1");
        for (const QChar a : answers)
            click(a == u'Y' ? "Command1" : "Command2");
    }

    std::unique_ptr<WindowSet> windows;
};

// The offscreen platform cannot raise a window and says so on every show; nothing else of what
// the program prints is dropped.
inline void quietRaiseWarnings() {
    static const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext &context, const QString &message) {
            if (!message.contains(QLatin1String("does not support raise()")))
                previous(type, context, message);
        });
}

inline void initProgram() {
    quietRaiseWarnings();
    setUpApplication();
}

} // namespace zorvanel::ui::test
