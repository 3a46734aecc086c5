#pragma once

#include <QObject>

class QPointF;
class QScreen;
class QTouchEvent;
class QWidget;
class QWindow;

namespace zorvanel {

// The windows of a program that runs in a web page, where the page is the one screen: each
// keeps the size its design gives it, framed, never full-screen (Qt's WebAssembly platform would
// show a plain window full-screen), centred in the page at every show and whenever the page
// changes size; a close box closes its window under a finger as under the mouse.
class PageWindows : public QObject {
    Q_OBJECT
public:
    // Watches every window of the application, which owns it.
    explicit PageWindows(QObject *application);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void watchScreen(QScreen *screen);
    void centreAll();
    static void centre(QWidget &window);
    static bool touchesCloseBox(QWindow &window, const QTouchEvent &touch);
    static bool inCloseBox(const QWindow &window, QPointF point);
};

} // namespace zorvanel
