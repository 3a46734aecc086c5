/*
 * Checks the seven question pages of PageDeck against tables typed out by hand, so the expected
 * values do not come from the code under test. One table drives the texts and weights of each
 * page, a second the number grids of the five card pages; both suites fetch a page by its index,
 * which counts from 1. The weights are powers of two, 1 to 64, so a set of yes answers adds up to
 * one total: yes on pages 1, 3, 4 and 6 gives 1 + 4 + 8 + 32 = 45. The last test expects
 * std::out_of_range for indices outside 1 to 7.
 */
#include "page_deck.h"

#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

using namespace zorvanel;

namespace {

// What a page shows and weighs, written out as the design gives it.
struct PageCase {
    int index;
    int weight;
    const char *weightText;
    const char *windowName;
    PageKind kind;
    const char *caption;
    const char *question;
    const char *rangeText; // "" on the card pages
    int rangeFrom;
    int rangeTo;
};

constexpr const char *CardQuestion = "هل رقمك موجود ضمن هذه الأرقام ؟";
// The blank at the end is part of the text; the comparison is exact.
constexpr const char *RangeQuestion = "هل رقمك يقع ضمن الأرقام ";

const PageCase Pages[] = {
    {1, 1, "1", "Form1", PageKind::Card, "صفحه1من 7", CardQuestion, "", 0, 0},
    {2, 2, "2", "Form2", PageKind::Card, "صفحه 2 من 7", CardQuestion, "", 0, 0},
    {3, 4, "4", "Form3", PageKind::Card, "صفحه 3 من 7", CardQuestion, "", 0, 0},
    {4, 8, "8", "Form4", PageKind::Card, "صفحه 4 من 7", CardQuestion, "", 0, 0},
    {5, 16, "16", "Form5", PageKind::Card, "صفحه 5 من 7", CardQuestion, "", 0, 0},
    {6, 32, "32", "Form6", PageKind::Range, "صفحه 6 من 7", RangeQuestion, "من  32  إلى  63", 32,
     63},
    {7, 64, "64", "Form7", PageKind::Range, "صفحه 7 من 7", RangeQuestion, "من  64  إلى  90", 64,
     90},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// PageCase; without it a failure would print the struct's raw bytes.
void PrintTo(const PageCase &c, std::ostream *os) {
    *os << "page " << c.index;
}

class PageTest : public testing::TestWithParam<PageCase> {};

// A card as the design draws it: one string per row of the grid, numbers apart by blanks.
struct CardCase {
    int index;
    std::vector<const char *> rows;
};

void PrintTo(const CardCase &c, std::ostream *os) {
    *os << "page " << c.index;
}

class CardTest : public testing::TestWithParam<CardCase> {};

// 90 is on cards 1, 3, 4 and 5 but not on card 2, although 90 is 64 + 16 + 8 + 2. With the yes on
// page 7 it totals 1 + 4 + 8 + 16 + 64 = 93, a total no other number gives, which result_rule_test
// expects to be shown as 90.
const CardCase Cards[] = {
    {1,
     {"1 3 5 7 9 11 13 15 17", "19 21 23 25 27 29 31 33 35", "37 39 41 43 45 47 49 51 53",
      "55 57 59 61 63 65 67 69 71", "73 75 77 79 81 83 85 87 89", "90"}},
    {2,
     {"2 3 6 7 10 11 14 15 18", "19 22 23 26 27 30 31 34 35", "38 39 42 43 46 47 50 51 54",
      "55 58 59 62 63 66 67 70 71", "74 75 78 79 82 83 86 87"}},
    {3,
     {"4 5 6 7 12 13 14 15 20", "21 22 23 28 29 30 31 36 37", "38 39 44 45 46 47 52 53 54",
      "55 60 61 62 63 68 69 70 71", "76 77 78 79 84 85 86 87 90"}},
    {4,
     {"8 9 10 11 12 13 14 15 24", "25 26 27 28 29 30 31 40 41", "42 43 44 45 46 47 56 57 58",
      "59 60 61 62 63 72 73 74 75", "76 77 78 79 88 89 90"}},
    {5,
     {"16 17 18 19 20 21 22 23 24", "25 26 27 28 29 30 31 48 49", "50 51 52 53 54 55 56 57 58",
      "59 60 61 62 63 80 81 82 83", "84 85 86 87 88 89 90"}},
};

} // namespace

TEST(PageDeckTest, HasSevenPages) {
    EXPECT_EQ(PageDeck::count(), 7);
}

TEST_P(PageTest, ShowsTheDesignsTextsAndWeight) {
    const PageCase &c = GetParam();
    const Page &page = PageDeck::page(c.index);
    EXPECT_EQ(page.index, c.index);
    EXPECT_EQ(page.weight, c.weight);
    EXPECT_EQ(page.weightText, c.weightText);
    EXPECT_EQ(page.windowName, c.windowName);
    EXPECT_EQ(page.kind, c.kind);
    EXPECT_EQ(page.caption, c.caption);
    EXPECT_EQ(page.question, c.question);
    EXPECT_EQ(page.rangeText, c.rangeText);
    if (c.kind == PageKind::Range) {
        EXPECT_EQ(page.rangeFrom, c.rangeFrom);
        EXPECT_EQ(page.rangeTo, c.rangeTo);
        EXPECT_TRUE(page.cells.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Pages, PageTest, testing::ValuesIn(Pages),
                         [](const auto &row) { return "Page" + std::to_string(row.param.index); });

// Every number at its column and row, and nothing else on the card.
TEST_P(CardTest, HoldsTheDesignsGrid) {
    const CardCase &c = GetParam();
    const Page &page = PageDeck::page(c.index);
    std::vector<GridCell> expected;
    for (std::size_t row = 0; row < c.rows.size(); ++row) {
        std::istringstream numbers(c.rows[row]);
        int column = 0;
        // Extraction skips blanks, so the column is the number's place in the string: in "1 3 5"
        // the 5 gets column 2.
        for (std::string number; numbers >> number; ++column)
            expected.push_back({number, column, static_cast<int>(row)});
    }
    // Fatal on a mismatch, since the loop below indexes both lists by the same k.
    ASSERT_EQ(page.cells.size(), expected.size());
    for (std::size_t k = 0; k < expected.size(); ++k) {
        EXPECT_EQ(page.cells[k].number, expected[k].number) << "cell " << k;
        EXPECT_EQ(page.cells[k].column, expected[k].column) << expected[k].number;
        EXPECT_EQ(page.cells[k].row, expected[k].row) << expected[k].number;
    }
}

INSTANTIATE_TEST_SUITE_P(Cards, CardTest, testing::ValuesIn(Cards),
                         [](const auto &row) { return "Page" + std::to_string(row.param.index); });

TEST(PageDeckTest, RejectsIndicesOutsideTheDeck) {
    for (const int index : {0, -1, 8, 1000}) {
        // A try block instead of EXPECT_THROW, because the message is checked too: it must name
        // the index.
        try {
            (void)PageDeck::page(index);
            ADD_FAILURE() << "no exception for " << index;
        } catch (const std::out_of_range &e) {
            EXPECT_NE(std::string(e.what()).find(std::to_string(index)), std::string::npos)
                << e.what();
        }
    }
}
