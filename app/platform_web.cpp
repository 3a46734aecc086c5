// Start-up in a web page, built with Qt for WebAssembly: the page is the desktop, and the
// program's end is the page's to show.
#include "command_line.h"
#include "fonts.h"
#include "page_windows.h"
#include "platform.h"

#include <QApplication>

#include <emscripten.h>
#include <iostream>

using namespace Qt::StringLiterals;

namespace zorvanel {

std::optional<int> answerCommandLine(std::span<const char *const> arguments) {
    // A page passes none; the browser's console would show the answer to any.
    return answerArguments(arguments, std::cout, std::cerr);
}

bool prepareDesktop() {
    return true;
}

void desktopStarted() {
    // Qt's accessibility in the page stays off until a screen reader asks for it through an
    // action the platform offers first in every window, in this text.
    qApp->setProperty("_q_wasmScreenReaderAction", u"تفعيل قارئ الشاشة"_s);
    // The close box of each window's title bar, named for a screen reader.
    qApp->setProperty("_q_wasmCloseBoxName", u"إغلاق"_s);
    // The page has none of the machine's fonts: the faces the windows are drawn in come with the
    // program, cut down to the letters it draws.
    ui::addFacesIn(QStringLiteral(":/zorvanel/fonts"));
    // The platform draws the windows' title bars in the application's font.
    QApplication::setFont(ui::fontOf(ui::DefaultFont));
    // Owned by the application, and so removed with it.
    new PageWindows(QCoreApplication::instance());
}

void endProgram() {
    // The windows are all gone; the page says that the game is over and offers another.
    EM_ASM(window.dispatchEvent(new Event('zorvanel-ended')););
}

} // namespace zorvanel
