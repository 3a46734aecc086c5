#include "result_rule.h"

#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

using namespace zorvanel;

// The rule over every total a game can end with.
TEST(ResultRuleTest, WholeDomain) {
    for (int total = 0; total <= 127; ++total) {
        const std::string text = std::to_string(total);
        const ResultDisplay display = ResultRule::apply(text);
        if (total <= 92)
            EXPECT_EQ(display, (ResultDisplay{text, true})) << total;
        else if (total == 93)
            EXPECT_EQ(display, (ResultDisplay{"90", true}));
        else
            EXPECT_EQ(display, (ResultDisplay{"راجع نفسك", false})) << total;
    }
}

// The rule remembers nothing: totals that end games one after another, numbers and reproaches
// in turn, each give their own display whatever came before, in either order.
TEST(ResultRuleTest, SameTotalSameDisplay) {
    const std::vector<std::pair<std::string, ResultDisplay>> games{
        {"94", {"راجع نفسك", false}},  {"45", {"45", true}},         {"93", {"90", true}},
        {"127", {"راجع نفسك", false}}, {"0", {"0", true}},           {"93", {"90", true}},
        {"92", {"92", true}},          {"94", {"راجع نفسك", false}}, {"45", {"45", true}},
    };
    for (const auto &[total, display] : games)
        EXPECT_EQ(ResultRule::apply(total), display) << total;
    for (auto game = games.rbegin(); game != games.rend(); ++game)
        EXPECT_EQ(ResultRule::apply(game->first), game->second) << game->first;
}

TEST(ResultRuleTest, RejectsTextThatIsNotATotal) {
    EXPECT_THROW((void)ResultRule::apply(""), std::invalid_argument);
    EXPECT_THROW((void)ResultRule::apply("9 3"), std::invalid_argument);
}
