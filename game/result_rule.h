#pragma once

#include <string>
#include <string_view>

namespace zorvanel {

// The reproach shown in place of a number that no honest answers can give.
inline constexpr std::string_view CheckYourselfMessage = "راجع نفسك";

// What the result window shows: its large text, and whether the heading stands above it.
struct ResultDisplay {
    std::string text;
    bool headingVisible = true;

    bool operator==(const ResultDisplay &) const = default;
};

// Turns a game's final total into what is announced: 93 (honest answers for 90) becomes "90",
// every total above 93 the reproach without the heading.
struct ResultRule {
    // finalTotal is plain decimal text; throws as toNumber does otherwise.
    static ResultDisplay apply(std::string_view finalTotal);
};

} // namespace zorvanel
