/*
 * Turns a final total into the announced text by comparing it as a number; totals below 93 pass
 * through as they came.
 */
#include "result_rule.h"

#include "guess_game.h"

namespace zorvanel {

namespace {
constexpr int Threshold = 93;
constexpr int AnnouncedForThreshold = 90;
} // namespace

ResultDisplay ResultRule::apply(std::string_view finalTotal) {
    std::string text(finalTotal);
    if (toNumber(text) == Threshold)
        text = toText(AnnouncedForThreshold);
    // A total of 93 already reads "90" here, so it escapes the reproach.
    if (toNumber(text) > Threshold)
        return {std::string(CheckYourselfMessage), false};
    return {text, true};
}

} // namespace zorvanel
