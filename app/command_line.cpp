/*
 * Checks the whole argument list first, then writes a single answer and derives the exit status
 * from the state of the output stream.
 */
#include "command_line.h"

#include <algorithm>
#include <cerrno>
#include <string_view>
#include <system_error>

namespace zorvanel {

namespace {
constexpr std::string_view ProgramName = "zorvanel";
constexpr std::string_view Help = "--help";
constexpr std::string_view Version = "--version";

constexpr std::string_view Usage =
    "Usage: zorvanel [--help | --version]\n"
    "An Arabic mind-reading trick: think of a whole number from 0 to 90, answer seven\n"
    "yes-or-no pages, and Zorvanel tells you the number.\n"
    "\n"
    "  --help     show this help and exit\n"
    "  --version  show the version and exit\n"
    "\n"
    "Without arguments it opens its start window on the desktop. It accepts no other\n"
    "argument, not even the Qt toolkit's own options such as -style or -reverse.\n";
} // namespace

std::optional<int> answerArguments(std::span<const char *const> arguments, std::ostream &out,
                                   std::ostream &err) {
    if (arguments.empty())
        return std::nullopt;
    // std::find_if, not its ranges form, which the web build's C++ library lacks.
    const auto unknown =
        std::find_if(arguments.begin(), arguments.end(), [](std::string_view argument) {
            // The string_view parameter makes this compare text; two const char pointers would
            // compare addresses.
            return argument != Help && argument != Version;
        });
    // With "--help --foo" the usage is not printed: the scan stops at "--foo" and the status is 2.
    if (unknown != arguments.end()) {
        err << ProgramName << ": unknown argument '" << *unknown << "'\n"
            << "Try '" << ProgramName << " --help' for more information.\n";
        return 2;
    }
    // Successful calls need not reset errno, so an older value could pass for the cause below.
    errno = 0;
    if (arguments.front() == Help)
        out << Usage;
    else
        out << ProgramName << ' ' << ZORVANEL_VERSION << '\n';
    // An answer that never reached its reader is no success (a full disk, a closed pipe).
    out.flush();
    // Stream errors stick, so one test covers the writes and the flush.
    if (!out) {
        // Saved first, because writing to err may change errno.
        const int cause = errno;
        err << ProgramName << ": could not write the answer";
        // A stream can fail without setting errno; the line then ends without a cause.
        if (cause != 0)
            err << ": " << std::generic_category().message(cause);
        err << '\n';
        return 1;
    }
    return 0;
}

} // namespace zorvanel
