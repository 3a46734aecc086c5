#pragma once

// What the program does on its system before its windows exist: where it answers its arguments,
// which of Qt's window-system platforms it starts on, and what it says when it cannot start on
// any. Every platform has these; CMake builds its one implementation, platform_<platform>.cpp
// (Linux's desktop policy is in desktop_policy_linux.h). On Windows Qt's own windows platform is
// the only one.

#include <optional>
#include <span>

namespace zorvanel {

// Answers the arguments given after the program's name (answerArguments) where the one who gave
// them reads the answer: on Linux standard output and error; on Windows the console the program
// was started from or its redirected output, and without either (started from the Explorer or a
// shortcut) a message box. No status when there are no arguments.
std::optional<int> answerCommandLine(std::span<const char *const> arguments);

// Called first in main, before the QApplication exists, and so before any thread of Qt's reads
// the environment. On Windows it asks Qt's windows platform for Qt's own FreeType engine, unless
// the user chose a platform, and returns true. On Linux it sets the platform that platformFor
// (desktop_policy_linux.h) gives; without a desktop, prints one line saying the program needs one
// and returns false, and main then returns 1. Until desktopStarted(), Qt's messages pass as they
// come, the warnings that tell why a platform does not start among them; where Qt would abort
// because no platform starts, the program prints one line of its own instead and ends with
// status 1.
bool prepareDesktop();

// Called right after the QApplication is built: Qt's messages are Qt's own again.
void desktopStarted();

// Called when no window is left: the program ends.
void endProgram();

} // namespace zorvanel
