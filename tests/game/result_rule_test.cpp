#include "guess_game.h"
#include "result_rule.h"

#include <gtest/gtest.h>

using namespace zorvanel;

// The rule over every total a game can end with.
TEST(ResultRuleTest, WholeDomain) {
    for (int total = 0; total <= 127; ++total) {
        const ResultDisplay display = ResultRule::apply(toText(total));
        if (total <= 92)
            EXPECT_EQ(display, (ResultDisplay{toText(total), true})) << total;
        else if (total == 93)
            EXPECT_EQ(display, (ResultDisplay{"90", true}));
        else
            EXPECT_EQ(display, (ResultDisplay{"راجع نفسك", false})) << total;
    }
}

TEST(ResultRuleTest, MessageIsTwoWordsOfNineCharacters) {
    EXPECT_EQ(CheckYourselfMessage, "راجع نفسك");
    EXPECT_EQ(CheckYourselfMessage.size(), 17u); // 8 two-byte letters and one blank
}

TEST(ResultRuleTest, SameTotalSameDisplay) {
    const ResultDisplay first = ResultRule::apply("94");
    (void)ResultRule::apply("45");
    EXPECT_EQ(ResultRule::apply("94"), first);
}

TEST(ResultRuleTest, RejectsTextThatIsNotATotal) {
    EXPECT_THROW((void)ResultRule::apply(""), std::invalid_argument);
    EXPECT_THROW((void)ResultRule::apply("9 3"), std::invalid_argument);
}
