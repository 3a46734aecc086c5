#pragma once

#include <optional>
#include <ostream>
#include <span>

namespace zorvanel {

// Answers the arguments given after the program's name, before any window or toolkit exists, so
// that it works on a text console. No arguments: no status, and the program opens its windows.
// Only "--help" and "--version": the usage or the version (whichever comes first) on `out`,
// status 0; status 1 and one line on `err` when `out` cannot take it. Any other argument, wherever
// it stands, is an error: one line naming it and a hint on `err`, status 2. Since the program only
// goes on with no arguments at all, none ever reaches the toolkit, whose own options (-style,
// -reverse, -qwindowtitle, ...) would otherwise change the windows.
std::optional<int> answerArguments(std::span<const char *const> arguments, std::ostream &out,
                                   std::ostream &err);

} // namespace zorvanel
