#include "guess_game.h"
#include "result_rule.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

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

namespace {

// The characters (Unicode code points) of UTF-8 text: every byte but the continuation bytes
// starts one.
std::size_t characterCount(std::string_view utf8) {
    return static_cast<std::size_t>(std::count_if(utf8.begin(), utf8.end(), [](char byte) {
        return (static_cast<unsigned char>(byte) & 0xC0U) != 0x80U;
    }));
}

} // namespace

TEST(ResultRuleTest, MessageIsTwoWordsOfNineCharacters) {
    EXPECT_EQ(CheckYourselfMessage, "راجع نفسك");
    EXPECT_EQ(characterCount(CheckYourselfMessage), 9U);
    const std::size_t blank = CheckYourselfMessage.find(' ');
    ASSERT_NE(blank, std::string_view::npos);
    EXPECT_EQ(CheckYourselfMessage.find(' ', blank + 1), std::string_view::npos);
    EXPECT_EQ(characterCount(CheckYourselfMessage.substr(0, blank)), 4U);
    EXPECT_EQ(characterCount(CheckYourselfMessage.substr(blank + 1)), 4U);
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
