#pragma once

// What the window tests share: a fresh program per test and the moves a person makes on it.

#include "application.h"
#include "card_window.h"
#include "farewell_window.h"
#include "page_window.h"
#include "range_window.h"
#include "result_window.h"
#include "start_window.h"
#include "window_set.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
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

// The control of that name in window "Form<form>"; a name ending in '*' stands for every
// control whose name begins with the rest, such as every cell of a card.
inline QList<QWidget *> controlsOf(WindowSet &windows, int form, const QString &name) {
    const Form *window = everyForm(windows).at(form - 1);
    if (!name.endsWith(u'*'))
        return {window->findChild<QWidget *>(name)};
    QList<QWidget *> controls;
    for (QWidget *control : window->findChildren<QWidget *>()) {
        if (control->objectName().startsWith(name.chopped(1)))
            controls << control;
    }
    return controls;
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

// The window's button of that name; nullptr when there is no window or no such button.
inline QPushButton *button(const QWidget *window, const QString &name) {
    return window ? window->findChild<QPushButton *>(name) : nullptr;
}

// Every text a control can show: its own, and for the result label every number the result rule
// announces (0 to 92) and the reproach.
inline QStringList textsShownIn(const QWidget &control) {
    if (control.window()->objectName() == formName(ResultWindow::Number) &&
        control.objectName() == ResultWindow::ResultLabel) {
        QStringList texts{QStringLiteral("راجع نفسك")};
        for (int n = 0; n <= 92; ++n)
            texts << QString::number(n);
        return texts;
    }
    if (const auto *label = qobject_cast<const QLabel *>(&control))
        return {label->text()};
    if (const auto *pushButton = qobject_cast<const QPushButton *>(&control))
        return {pushButton->text()};
    return {};
}

// A device pixel at least half covered is ink; the faint fringe that antialiasing draws next
// to a glyph's edge is not.
inline constexpr int InkAlpha = 128;

// The smallest rectangle holding every pixel of `image` that `isInk` accepts; empty when none.
template <typename IsInk> QRect inkIn(const QImage &image, IsInk isInk) {
    int left = image.width(), top = image.height(), right = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (isInk(x, y)) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

// The pixels of a transparent picture that are ink.
inline QRect inkIn(const QImage &picture) {
    return inkIn(picture, [&](int x, int y) { return qAlpha(picture.pixel(x, y)) >= InkAlpha; });
}

// A transparent picture of `size` pixels, each `ratio` device pixels wide, on which a font comes
// out at the size it has on the screen: a picture has 96 DPI of its own otherwise.
inline QImage canvasOf(QSizeF size, qreal ratio = 1) {
    QImage canvas((size * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    const qreal inchesPerMetre = 1 / 0.0254;
    const int dotsPerMetre =
        qRound(QGuiApplication::primaryScreen()->logicalDotsPerInch() * inchesPerMetre);
    canvas.setDotsPerMeterX(dotsPerMetre);
    canvas.setDotsPerMeterY(dotsPerMetre);
    canvas.setDevicePixelRatio(ratio);
    canvas.fill(Qt::transparent);
    return canvas;
}

// The device pixels in which `text` puts ink when the label draws it at `ratio` device pixels
// per pixel, counted from the top left corner of the label's window. It is drawn where the label
// draws it, inside its margins, but without clipping, on a canvas with a margin of the label's
// size all round, so that ink outside the label counts too.
inline QRect inkOf(const QLabel &label, const QString &text, qreal ratio = 1) {
    const QRect box = label.geometry();
    const QRect textBox = label.contentsRect().translated(box.topLeft());
    const QPoint origin(qFloor((box.x() - box.width()) * ratio),
                        qFloor((box.y() - box.height()) * ratio));
    QImage canvas = canvasOf(QSizeF(box.size() * 3) + QSizeF(2, 2), ratio);
    {
        QPainter painter(&canvas);
        painter.translate(-QPointF(origin) / ratio);
        painter.setFont(label.font());
        painter.setLayoutDirection(label.layoutDirection());
        const Qt::Alignment alignment =
            QStyle::visualAlignment(label.layoutDirection(), label.alignment());
        painter.drawText(textBox, int(alignment) | Qt::TextDontClip, text);
    }
    const QRect ink = inkIn(canvas);
    return ink.isEmpty() ? ink : ink.translated(origin);
}

// The device pixels in which the label itself puts ink when it shows `text` (its own text is
// put back afterwards), counted from the top left corner of its window: what a person sees.
inline QRect drawnInk(QLabel &label, const QString &text, qreal ratio) {
    const QString own = label.text();
    label.setText(text);
    QImage canvas = canvasOf(label.size(), ratio);
    label.render(&canvas, QPoint(), QRegion(), QWidget::DrawChildren);
    label.setText(own);
    const QRect ink = inkIn(canvas);
    return ink.isEmpty() ? ink : ink.translated((QPointF(label.pos()) * ratio).toPoint());
}

// The device pixels a control's box covers, wholly or in part.
inline QRect devicePixelsOf(const QWidget &control, qreal ratio) {
    const QRectF box = control.geometry();
    return QRectF(box.topLeft() * ratio, box.size() * ratio).toAlignedRect();
}

// A rectangle as "left,top widthxheight".
inline QString describe(const QRect &r) {
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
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

    // A left click in the middle of the visible window's button of that name, as a mouse gives
    // it; the visible window afterwards.
    Form *click(const QString &name) {
        QPushButton *target = button(visible(), name);
        [&] {
            QVERIFY2(target, qPrintable(name));
            QVERIFY2(target->isVisible(), qPrintable(name));
            QTest::mouseClick(target, Qt::LeftButton);
        }();
        return visible();
    }

    // From the start window, one game of "YNYYNYN"-style answers by mouse.
    void playByMouse(const QString &answers) {
        click(StartWindow::StartButton);
        for (const QChar a : answers)
            click(a == u'Y' ? PageWindow::YesButton : PageWindow::NoButton);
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
