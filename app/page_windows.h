#pragma once

#include <QObject>

class QScreen;
class QWidget;

namespace zorvanel {

// The windows of a program that runs in a web page, where the page is the one screen: each
// keeps the size its design gives it, framed, never full-screen (Qt's WebAssembly platform would
// show a plain window full-screen), centred in the page at every show and whenever the page
// changes size.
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
};

} // namespace zorvanel
