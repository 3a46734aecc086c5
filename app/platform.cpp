#include "platform.h"

#include "command_line.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <QtGlobal>

#include <algorithm>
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

// How much more than 1 an output may seem magnified from rounding alone: a layout in logical
// units loses less than a unit per output, and no desktop scales by less than 1.25.
constexpr double roundingMargin = 1.05;

} // namespace

std::optional<int> answerCommandLine(std::span<const char *const> arguments) {
    return answerArguments(arguments, std::cout, std::cerr);
}

bool magnifiesX11(const DesktopScreens &screens) {
    if (screens.outputs.empty())
        return false;
    int left = screens.outputs.front().x, top = screens.outputs.front().y;
    int right = left, bottom = top;
    for (const WaylandOutput &output : screens.outputs) {
        left = std::min(left, output.x);
        top = std::min(top, output.y);
        right = std::max(right, output.x + output.width);
        bottom = std::max(bottom, output.y + output.height);
    }
    // The X screen spans the whole layout: how many of its pixels a logical unit has. An X
    // server that did not answer is taken as the layout itself, as most compositors make it.
    const double xPerUnitAcross =
        screens.x11Width > 0 && right > left ? double(screens.x11Width) / (right - left) : 1.0;
    const double xPerUnitDown =
        screens.x11Height > 0 && bottom > top ? double(screens.x11Height) / (bottom - top) : 1.0;
    return std::any_of(screens.outputs.begin(), screens.outputs.end(), [&](const auto &output) {
        return output.width > 0 && output.height > 0 &&
               (output.modeWidth > roundingMargin * output.width * xPerUnitAcross ||
                output.modeHeight > roundingMargin * output.height * xPerUnitDown);
    });
}

std::optional<std::string> platformFor(const DesktopEnvironment &environment,
                                       const std::function<bool()> &x11Magnified) {
    if (!environment.chosenPlatform.empty())
        return std::string(environment.chosenPlatform);
    if (!environment.x11Display.empty() && environment.waylandDisplay.empty())
        return "xcb";
    if (!environment.x11Display.empty())
        return x11Magnified() ? "wayland;xcb" : "xcb;wayland";
    if (!environment.waylandDisplay.empty())
        return "wayland";
    return std::nullopt;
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
