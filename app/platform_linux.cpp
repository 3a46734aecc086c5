#include "command_line.h"
#include "desktop_policy_linux.h"
#include "platform.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <iostream>

namespace zorvanel {

namespace {

// Set once, before Qt starts the platform, and only read while it does.
QtMessageHandler qtMessageHandler = nullptr;
std::string startingPlatform;

// Qt's answer to a platform that does not start is a fatal message, a list of its plugins, the
// advice to reinstall the program, and an abort with a core dump. What the user needs to know is
// that the program found no desktop it could open a window on; the warnings before it, passed on
// as they came, say why.
void answerFatalStartMessage(QtMsgType type, const QMessageLogContext &context,
                             const QString &text) {
    if (type != QtFatalMsg) {
        qtMessageHandler(type, context, text);
        return;
    }
    std::fprintf(stderr,
                 "zorvanel: could not open a window on the graphical desktop "
                 "(QT_QPA_PLATFORM=%s)\n",
                 startingPlatform.c_str());
    std::_Exit(1);
}

std::string_view environment(const char *name) {
    const char *value = std::getenv(name);
    return value ? value : "";
}

// How long the compositor and the X server together may take to tell their screens: they answer
// within a millisecond or two; an XWayland started on demand by the first X client, within a few
// hundred.
constexpr std::chrono::milliseconds screensDeadline{1500};

} // namespace

std::optional<int> answerCommandLine(std::span<const char *const> arguments) {
    return answerArguments(arguments, std::cout, std::cerr);
}

bool prepareDesktop() {
    const DesktopEnvironment desktop{environment("QT_QPA_PLATFORM"), environment("DISPLAY"),
                                     environment("WAYLAND_DISPLAY")};
    const std::optional<std::string> platform = platformFor(desktop, [&desktop] {
        const std::optional<DesktopScreens> screens =
            askDesktopScreens(desktop.x11Display, desktop.waylandDisplay, screensDeadline);
        return screens && magnifiesX11(*screens);
    });
    if (!platform) {
        std::fputs("zorvanel: needs a graphical desktop (X11 or Wayland), but neither DISPLAY "
                   "nor WAYLAND_DISPLAY is set\n",
                   stderr);
        return false;
    }
    startingPlatform = *platform;
    qputenv("QT_QPA_PLATFORM", QByteArray::fromStdString(startingPlatform));
    qtMessageHandler = qInstallMessageHandler(answerFatalStartMessage);
    return true;
}

void desktopStarted() {
    qInstallMessageHandler(qtMessageHandler);
}

void endProgram() {
    QCoreApplication::quit();
}

} // namespace zorvanel
