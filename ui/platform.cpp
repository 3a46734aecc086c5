#include "platform.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <vector>

namespace zorvanel::ui {

namespace {

// A message Qt gave while its platform was starting, kept to be passed on once it has started.
struct HeldMessage {
    QtMsgType type;
    QByteArray file;
    int line;
    QByteArray function;
    QByteArray category;
    QString text;
};

std::mutex heldMutex; // Qt may report from another thread while the platform starts
std::vector<HeldMessage> heldMessages;
QtMessageHandler qtMessageHandler = nullptr;
std::string startingPlatform;

const char *orNull(const QByteArray &bytes) {
    return bytes.isNull() ? nullptr : bytes.constData();
}

// Qt's answer to a platform that does not start is a fatal message, a list of its plugins, the
// advice to reinstall the program, and an abort with a core dump. What the user needs to know is
// that the program found no desktop it could open a window on.
void holdBackStartMessage(QtMsgType type, const QMessageLogContext &context, const QString &text) {
    if (type == QtFatalMsg) {
        std::fprintf(stderr,
                     "zorvanel: could not open a window on the graphical desktop "
                     "(QT_QPA_PLATFORM=%s)\n",
                     startingPlatform.c_str());
        std::_Exit(1);
    }
    const std::lock_guard lock(heldMutex);
    heldMessages.push_back(
        {type, context.file, context.line, context.function, context.category, text});
}

std::string_view environment(const char *name) {
    const char *value = std::getenv(name);
    return value ? value : "";
}

} // namespace

std::optional<std::string> platformFor(const DesktopEnvironment &environment) {
    if (!environment.chosenPlatform.empty())
        return std::string(environment.chosenPlatform);
    if (!environment.x11Display.empty())
        return environment.waylandDisplay.empty() ? "xcb" : "xcb;wayland";
    if (!environment.waylandDisplay.empty())
        return "wayland";
    return std::nullopt;
}

bool prepareDesktop() {
    const std::optional<std::string> platform = platformFor(
        {environment("QT_QPA_PLATFORM"), environment("DISPLAY"), environment("WAYLAND_DISPLAY")});
    if (!platform) {
        std::fputs("zorvanel: needs a graphical desktop (X11 or Wayland), but neither DISPLAY "
                   "nor WAYLAND_DISPLAY is set\n",
                   stderr);
        return false;
    }
    startingPlatform = *platform;
    qputenv("QT_QPA_PLATFORM", QByteArray::fromStdString(startingPlatform));
    qtMessageHandler = qInstallMessageHandler(holdBackStartMessage);
    return true;
}

void desktopStarted() {
    qInstallMessageHandler(qtMessageHandler);
    std::vector<HeldMessage> held;
    {
        const std::lock_guard lock(heldMutex);
        held.swap(heldMessages);
    }
    for (const HeldMessage &message : held) {
        const QMessageLogContext context(orNull(message.file), message.line,
                                         orNull(message.function), orNull(message.category));
        qtMessageHandler(message.type, context, message.text);
    }
}

} // namespace zorvanel::ui
