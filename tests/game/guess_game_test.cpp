/*
 * Tests the game engine together with the real page deck and the result rule. Whole games are
 * played through a helper that starts afresh and collects the total after each answer, and honest
 * answers are worked out from the numbers the pages show. Two parameterized suites cover refusals:
 * bad text or page indexes, and calls made out of turn. Both check the error through one helper
 * that looks for a given piece of text in its message.
 */
#include "guess_game.h"
#include "page_deck.h"
#include "result_rule.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <regex>
#include <string>

using namespace zorvanel;

namespace {

// Rejects leading zeros as well as signs and blanks: "0" and "13" match, "013" does not.
bool isPlainDecimal(const std::string &text) {
    static const std::regex plain("0|[1-9][0-9]*");
    return std::regex_match(text, plain);
}

// Plays "YNYYNYN"-style answers from a fresh game; returns the total after each answer.
std::vector<std::string> play(GuessGame &game, const std::string &answers) {
    game.startGame();
    std::vector<std::string> totals;
    for (const char a : answers)
        totals.push_back(game.answer(a == 'Y'));
    return totals;
}

// Looks at what a person would see on the page, not at its weight, so a number misplaced in the
// deck shows up as a wrong total.
bool pageHolds(const Page &page, int n) {
    if (page.kind == PageKind::Range)
        return n >= page.rangeFrom && n <= page.rangeTo;
    return std::any_of(page.cells.begin(), page.cells.end(),
                       [&](const GridCell &c) { return c.number == std::to_string(n); });
}

// Gives one letter per page in page order, the form that play takes. For 5 it is "YNYNNNN", and
// for 0, which stands on no page, seven times N.
std::string honestAnswers(int n) {
    std::string answers;
    for (int i = 1; i <= PageDeck::count(); ++i)
        answers += pageHolds(PageDeck::page(i), n) ? 'Y' : 'N';
    return answers;
}

} // namespace

TEST(GuessGameTest, IdleBeforeTheFirstGame) {
    const GuessGame game;
    EXPECT_EQ(game.currentPage(), std::nullopt);
    EXPECT_FALSE(game.isFinished());
    EXPECT_EQ(game.totalText(), "0");
}

// Every one of the 128 answer sequences adds up the weights answered yes, step by step.
TEST(GuessGameTest, EverySequenceSumsTheWeightsAnsweredYes) {
    GuessGame game;
    // Bit p - 1 of the mask is the answer to page p, and that page weighs 2^(p - 1), so the final
    // total must equal the mask. Mask 5 answers yes on pages 1 and 3, and 1 + 4 = 5.
    for (int mask = 0; mask < 128; ++mask) {
        game.startGame();
        int expected = 0;
        for (int page = 1; page <= 7; ++page) {
            // Asserts rather than expects, because once the page or its incoming total is wrong
            // the remaining steps say nothing useful.
            ASSERT_EQ(game.currentPage(), page);
            ASSERT_EQ(game.totalText(), std::to_string(expected));
            const bool yes = (mask >> (page - 1)) & 1;
            expected += yes ? PageDeck::page(page).weight : 0;
            const std::string total = game.answer(yes);
            EXPECT_TRUE(isPlainDecimal(total)) << total;
            EXPECT_EQ(total, std::to_string(expected)) << "mask " << mask << " page " << page;
            // Must turn true with the seventh answer and not before.
            EXPECT_EQ(game.isFinished(), page == 7);
        }
        EXPECT_EQ(game.currentPage(), std::nullopt);
        EXPECT_EQ(game.finalTotal(), std::to_string(mask));
    }
}

TEST(GuessGameTest, WorkedGames) {
    GuessGame game;
    using Totals = std::vector<std::string>;
    // Yes on pages 1, 3, 4 and 6 gives 1 + 4 + 8 + 32 = 45; each no repeats the total before it.
    EXPECT_EQ(play(game, "YNYYNYN"), (Totals{"1", "1", "5", "13", "13", "45", "45"}));
    // These are the honest answers for 90: 1 + 4 + 8 + 16 + 64 = 93.
    EXPECT_EQ(play(game, "YNYYYNY"), (Totals{"1", "1", "5", "13", "29", "29", "93"}));
    EXPECT_EQ(play(game, "NNNNNNN").back(), "0");
    EXPECT_EQ(play(game, "YYYYYYY").back(), "127");
}

// A person answering truthfully for n sees n announced; 90's pages add up to 93.
TEST(GuessGameTest, HonestAnswersAnnounceTheNumber) {
    GuessGame game;
    for (int n = 0; n <= 90; ++n) {
        play(game, honestAnswers(n));
        // The engine itself reports 93 for 90; only the rule applied on the next line brings it
        // back to 90.
        EXPECT_EQ(game.finalTotal(), std::to_string(n == 90 ? 93 : n)) << n;
        EXPECT_EQ(ResultRule::apply(game.finalTotal()), (ResultDisplay{std::to_string(n), true}))
            << n;
    }
}

TEST(GuessGameTest, StartGameDiscardsTheGameUnderWay) {
    GuessGame game;
    // Leaves a game waiting on page 4 with total 7, so any remainder would show in the checks
    // below.
    play(game, "YYY");
    game.startGame();
    EXPECT_EQ(game.currentPage(), 1);
    EXPECT_EQ(game.totalText(), "0");
    // A no adds nothing, so the answer would reveal a total carried over from the dropped game.
    EXPECT_EQ(game.answer(false), "0");

    // Now the same from a finished game, where the finished flag has to be cleared too.
    play(game, "YYYYYYY");
    game.startGame();
    EXPECT_FALSE(game.isFinished());
    EXPECT_EQ(game.currentPage(), 1);
    EXPECT_EQ(game.totalText(), "0");
}

TEST(ConversionTest, RoundTripsEveryTotal) {
    // 0 to 127 is the full range of totals that seven answers can produce.
    for (int n = 0; n <= 127; ++n) {
        EXPECT_EQ(toText(n), std::to_string(n));
        EXPECT_EQ(toNumber(toText(n)), n);
    }
    EXPECT_EQ(toNumber("90"), 90);
    EXPECT_EQ(toText(13), "13");
}

namespace {

// Text or an index that the deck or the conversions refuse; the message names the bad value.
struct BadValueCase {
    // Also becomes the test's name through the generator below, so it must be unique in the suite
    // and made of letters, digits or underscores.
    const char *name;
    std::function<void()> call;
    std::string named;
};

// GoogleTest finds this by argument-dependent lookup and prints the case by name in its output.
void PrintTo(const BadValueCase &c, std::ostream *os) {
    *os << c.name;
}

class BadValueTest : public testing::TestWithParam<BadValueCase> {};

// A call the engine must refuse in the state that the answers played since a fresh game leave
// (no game at all when played is nullptr); the game is left as it was.
struct RefusedCallCase {
    const char *name;
    const char *played;
    std::function<void(GuessGame &)> call;
    std::string named; // what the error message must mention
};

void PrintTo(const RefusedCallCase &c, std::ostream *os) {
    *os << c.name;
}

class RefusedCallTest : public testing::TestWithParam<RefusedCallCase> {};

// Checks the message, not the exception's type: any std::exception containing the text passes.
// Returning normally counts as a failure.
void expectErrorNaming(const std::function<void()> &call, const std::string &named) {
    try {
        call();
        ADD_FAILURE() << "no exception";
    } catch (const std::exception &e) {
        EXPECT_NE(std::string(e.what()).find(named), std::string::npos) << e.what();
    }
}

} // namespace

TEST_P(BadValueTest, ThrowsNamingTheBadValue) {
    expectErrorNaming(GetParam().call, GetParam().named);
}

// The quotes in the expected text show that the message repeats the input exactly, blanks
// included. The Arabic digits are refused because none of their bytes lies between '0' and '9',
// while the eleven nines pass the digit check and fail on overflow.
INSTANTIATE_TEST_SUITE_P(
    BadInput, BadValueTest,
    testing::Values(BadValueCase{"page0", [] { (void)PageDeck::page(0); }, "0"},
                    BadValueCase{"page8", [] { (void)PageDeck::page(8); }, "8"},
                    BadValueCase{"pageMinus3", [] { (void)PageDeck::page(-3); }, "-3"},
                    BadValueCase{"numberEmpty", [] { (void)toNumber(""); }, "\"\""},
                    BadValueCase{"numberBlank", [] { (void)toNumber(" "); }, "\" \""},
                    BadValueCase{"numberLeadingBlank", [] { (void)toNumber(" 13"); }, "\" 13\""},
                    BadValueCase{"numberTrailingBlank", [] { (void)toNumber("13 "); }, "\"13 \""},
                    BadValueCase{"numberPlus", [] { (void)toNumber("+1"); }, "\"+1\""},
                    BadValueCase{"numberMinus", [] { (void)toNumber("-1"); }, "\"-1\""},
                    BadValueCase{"numberLetters", [] { (void)toNumber("1a"); }, "\"1a\""},
                    BadValueCase{"numberDecimalPoint", [] { (void)toNumber("1.0"); }, "\"1.0\""},
                    BadValueCase{"numberArabicDigits", [] { (void)toNumber("٩٠"); }, "\"٩٠\""},
                    BadValueCase{"numberTooLarge", [] { (void)toNumber("99999999999"); },
                                 "\"99999999999\""}),
    [](const auto &row) { return std::string(row.param.name); });

TEST_P(RefusedCallTest, ThrowsAndChangesNothing) {
    const RefusedCallCase &c = GetParam();
    GuessGame game;
    // Without answers to play, not even startGame runs, which leaves the object as constructed.
    if (c.played)
        play(game, c.played);
    const auto page = game.currentPage();
    // A copy, since auto drops the reference; a reference would follow the game and make the later
    // comparison pass whatever happened.
    const auto total = game.totalText();
    const auto finished = game.isFinished();

    expectErrorNaming([&] { c.call(game); }, c.named);
    EXPECT_EQ(game.currentPage(), page);
    EXPECT_EQ(game.totalText(), total);
    EXPECT_EQ(game.isFinished(), finished);
}

// "YNY" stops with page 4 awaiting its answer, hence "page 4" in the message, while seven letters
// finish the game.
INSTANTIATE_TEST_SUITE_P(
    OutOfTurn, RefusedCallTest,
    testing::Values(RefusedCallCase{"answerBeforeAnyGame", nullptr,
                                    [](GuessGame &g) { (void)g.answer(true); }, "before any game"},
                    RefusedCallCase{"answerAfterFinish", "YNYNYNY",
                                    [](GuessGame &g) { (void)g.answer(false); }, "finished"},
                    RefusedCallCase{"finalTotalBeforeAnyGame", nullptr,
                                    [](GuessGame &g) { (void)g.finalTotal(); }, "before any game"},
                    RefusedCallCase{"finalTotalOnPage4", "YNY",
                                    [](GuessGame &g) { (void)g.finalTotal(); }, "page 4"}),
    [](const auto &row) { return std::string(row.param.name); });
