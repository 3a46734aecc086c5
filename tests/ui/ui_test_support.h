#pragma once

// What the window tests share: a fresh program per test and the moves a person makes on it.

#include "farewell_window.h"
#include "page_window.h"
#include "result_window.h"
#include "start_window.h"
#include "toolkit.h"
#include "window_set.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <QtMath>

#include <algorithm>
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

// A device pixel at least half covered is ink; the faint fringe that antialiasing draws next
// to a glyph's edge is not.
inline constexpr int InkAlpha = 128;

// The device pixels in which `text` puts ink when the label draws it at `ratio` device pixels
// per pixel, counted from the top left corner of the label's window. It is drawn where the label
// draws it, inside its margins, but without clipping, on a canvas with a margin of the label's
// size all round, so that ink outside the label counts too.
inline QRect inkOf(const QLabel &label, const QString &text, qreal ratio = 1) {
    const QRect box = label.geometry();
    const QRect textBox = label.contentsRect().translated(box.topLeft());
    const QPoint origin(qFloor((box.x() - box.width()) * ratio),
                        qFloor((box.y() - box.height()) * ratio));
    QImage canvas((QSizeF(box.size() * 3) * ratio).toSize() + QSize(2, 2),
                  QImage::Format_ARGB32_Premultiplied);
    canvas.setDevicePixelRatio(ratio);
    canvas.fill(Qt::transparent);
    {
        QPainter painter(&canvas);
        painter.translate(-QPointF(origin) / ratio);
        painter.setFont(label.font());
        painter.setLayoutDirection(label.layoutDirection());
        const Qt::Alignment alignment =
            QStyle::visualAlignment(label.layoutDirection(), label.alignment());
        painter.drawText(textBox, int(alignment) | Qt::TextDontClip, text);
    }
    int left = canvas.width(), top = canvas.height(), right = -1, bottom = -1;
    for (int y = 0; y < canvas.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(canvas.constScanLine(y));
        for (int x = 0; x < canvas.width(); ++x) {
            if (qAlpha(line[x]) >= InkAlpha) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    if (right < 0)
        return {};
    return QRect(QPoint(left, top), QPoint(right, bottom)).translated(origin);
}

// Whether `text`, drawn as the label draws it, puts ink and all of it inside the label's box.
inline bool textFits(const QLabel &label, const QString &text) {
    const QRect ink = inkOf(label, text);
    return !ink.isEmpty() && label.geometry().contains(ink);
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
