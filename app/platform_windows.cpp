#include "command_line.h"
#include "platform.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>
#include <windows.h>

namespace zorvanel {

namespace {

// Whether the program was given somewhere to write to: a pipe or a file it was redirected to.
bool hasStandardOutput() {
    const HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE);
    return out != nullptr && out != INVALID_HANDLE_VALUE && GetFileType(out) != FILE_TYPE_UNKNOWN;
}

// A program of the GUI subsystem starts without a console, even from one. Joins the console of
// the program that started it, if that one has a console (cmd, PowerShell), and writes there.
bool joinParentConsole() {
    if (!AttachConsole(ATTACH_PARENT_PROCESS))
        return false;
    return std::freopen("CONOUT$", "w", stdout) != nullptr &&
           std::freopen("CONOUT$", "w", stderr) != nullptr;
}

std::wstring wide(const std::string &text) {
    const int length =
        MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring converted(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), converted.data(),
                        length);
    return converted;
}

} // namespace

std::optional<int> answerCommandLine(std::span<const char *const> arguments) {
    if (arguments.empty())
        return std::nullopt;
    if (hasStandardOutput() || joinParentConsole())
        return answerArguments(arguments, std::cout, std::cerr);
    // Started from the Explorer or a shortcut: nowhere to write, so the answer is shown.
    std::ostringstream out;
    std::ostringstream err;
    const std::optional<int> status = answerArguments(arguments, out, err);
    MessageBoxW(nullptr, wide(out.str() + err.str()).c_str(), L"Zorvanel",
                MB_OK | (*status == 0 ? MB_ICONINFORMATION : MB_ICONERROR));
    return status;
}

bool prepareDesktop() {
    // Qt's own FreeType engine draws the faces the program carries, as it does on Linux, rather
    // than Windows' engine: every text then takes the same room as on Linux, and the same on
    // every Windows. The user's own choice of platform is obeyed.
    if (std::getenv("QT_QPA_PLATFORM") == nullptr)
        _putenv_s("QT_QPA_PLATFORM", "windows:fontengine=freetype");
    return true;
}

void desktopStarted() {}

void endProgram() {
    QCoreApplication::quit();
}

} // namespace zorvanel
