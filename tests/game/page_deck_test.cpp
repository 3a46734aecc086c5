#include "page_deck.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>
#include <string>

using namespace zorvanel;

namespace {

// Characters, not bytes: a lost or doubled blank must show in the count.
std::size_t utf8Length(const std::string &text) {
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

struct CardCase {
    int index;
    std::size_t size;
    const char *last;
    int lastColumn;
    int lastRow;
};

void PrintTo(const CardCase &c, std::ostream *os) {
    *os << "page " << c.index;
}

class CardTest : public testing::TestWithParam<CardCase> {};

} // namespace

TEST(PageDeckTest, HasSevenPagesWithPowerOfTwoWeights) {
    ASSERT_EQ(PageDeck::count(), 7);
    for (int i = 1; i <= PageDeck::count(); ++i) {
        const Page &p = PageDeck::page(i);
        EXPECT_EQ(p.index, i);
        EXPECT_EQ(p.weight, 1 << (i - 1));
        EXPECT_EQ(p.weightText, std::to_string(p.weight));
        EXPECT_EQ(p.windowName, "Form" + std::to_string(i));
        EXPECT_EQ(p.kind, i <= 5 ? PageKind::Card : PageKind::Range);
    }
}

TEST(PageDeckTest, ReferencesAreStable) {
    EXPECT_EQ(&PageDeck::page(3), &PageDeck::page(3));
}

TEST(PageDeckTest, TextsAreExactWithTheirCharacterCounts) {
    EXPECT_EQ(PageDeck::page(1).caption, "صفحه1من 7");
    EXPECT_EQ(utf8Length(PageDeck::page(1).caption), 9u);
    for (int i = 2; i <= 7; ++i) {
        const std::string expected = "صفحه " + std::to_string(i) + " من 7";
        EXPECT_EQ(PageDeck::page(i).caption, expected);
        EXPECT_EQ(utf8Length(PageDeck::page(i).caption), 11u);
    }
    for (int i = 1; i <= 5; ++i) {
        EXPECT_EQ(PageDeck::page(i).question, "هل رقمك موجود ضمن هذه الأرقام ؟");
        EXPECT_EQ(utf8Length(PageDeck::page(i).question), 31u);
        EXPECT_TRUE(PageDeck::page(i).rangeText.empty());
    }
    for (int i = 6; i <= 7; ++i) {
        EXPECT_EQ(PageDeck::page(i).question, "هل رقمك يقع ضمن الأرقام ");
        EXPECT_EQ(utf8Length(PageDeck::page(i).question), 24u);
        EXPECT_TRUE(PageDeck::page(i).cells.empty());
    }
    EXPECT_EQ(PageDeck::page(6).rangeText, "من  32  إلى  63");
    EXPECT_EQ(PageDeck::page(7).rangeText, "من  64  إلى  90");
    EXPECT_EQ(utf8Length(PageDeck::page(6).rangeText), 15u);
    EXPECT_EQ(utf8Length(PageDeck::page(7).rangeText), 15u);
}

TEST(PageDeckTest, RangePagesStartAtTheirWeight) {
    EXPECT_EQ(PageDeck::page(6).rangeFrom, 32);
    EXPECT_EQ(PageDeck::page(6).rangeTo, 63);
    EXPECT_EQ(PageDeck::page(7).rangeFrom, 64);
    EXPECT_EQ(PageDeck::page(7).rangeTo, 90);
    for (int i = 6; i <= 7; ++i)
        EXPECT_EQ(PageDeck::page(i).weightText, std::to_string(PageDeck::page(i).rangeFrom));
}

TEST_P(CardTest, CellsFillRowsOfNineInAscendingOrder) {
    const CardCase &c = GetParam();
    const Page &page = PageDeck::page(c.index);
    ASSERT_EQ(page.cells.size(), c.size);
    EXPECT_EQ(page.cells.front().number, page.weightText);

    std::set<int> seen;
    int previous = 0;
    for (std::size_t k = 0; k < page.cells.size(); ++k) {
        const GridCell &cell = page.cells[k];
        const int n = std::stoi(cell.number);
        EXPECT_EQ(cell.number, std::to_string(n)) << "cell " << k;
        EXPECT_GT(n, previous) << "cell " << k;
        EXPECT_TRUE(n >= 1 && n <= 90) << n;
        EXPECT_TRUE(seen.insert(n).second) << n;
        EXPECT_EQ(cell.column, static_cast<int>(k % 9)) << n;
        EXPECT_EQ(cell.row, static_cast<int>(k / 9)) << n;
        previous = n;
    }
    EXPECT_EQ(page.cells.back().number, c.last);
    EXPECT_EQ(page.cells.back().column, c.lastColumn);
    EXPECT_EQ(page.cells.back().row, c.lastRow);
}

INSTANTIATE_TEST_SUITE_P(Cards, CardTest,
                         testing::Values(CardCase{1, 46, "90", 0, 5}, CardCase{2, 44, "87", 7, 4},
                                         CardCase{3, 45, "90", 8, 4}, CardCase{4, 43, "90", 6, 4},
                                         CardCase{5, 43, "90", 6, 4}),
                         [](const auto &row) { return "Page" + std::to_string(row.param.index); });

TEST(PageDeckTest, RejectsIndicesOutsideTheDeck) {
    for (const int index : {0, -1, 8, 1000}) {
        try {
            (void)PageDeck::page(index);
            ADD_FAILURE() << "no exception for " << index;
        } catch (const std::out_of_range &e) {
            EXPECT_NE(std::string(e.what()).find(std::to_string(index)), std::string::npos)
                << e.what();
        }
    }
}
