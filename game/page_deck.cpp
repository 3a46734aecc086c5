/*
 * Builds the seven question pages once and hands them out by index. Five pages list their numbers
 * in a grid and two give a range, but the shared fields of both come from one helper. The weights
 * are the powers of two from 1 to 64, so the pages answered yes add up to the number thought of,
 * with 90 as the exception.
 */
#include "page_deck.h"

#include <array>
#include <initializer_list>
#include <stdexcept>

namespace zorvanel {

namespace {

constexpr const char *CardQuestion = "هل رقمك موجود ضمن هذه الأرقام ؟";
constexpr const char *RangeQuestion = "هل رقمك يقع ضمن الأرقام ";
constexpr int GridColumns = 9;

// Fills the grid row by row in list order. The 46th number of page 1 has k = 45 and so lands in
// column 0 of row 5.
std::vector<GridCell> gridOf(std::initializer_list<int> numbers) {
    std::vector<GridCell> cells;
    cells.reserve(numbers.size());
    int k = 0;
    for (const int n : numbers) {
        cells.push_back({std::to_string(n), k % GridColumns, k / GridColumns});
        ++k;
    }
    return cells;
}

// What every page has: its place, its weight, its window and its question.
Page pageOf(int index, std::string caption, PageKind kind, const char *question) {
    Page page;
    page.index = index;
    // Page 1 weighs 1, page 4 weighs 8 and page 7 weighs 64.
    page.weight = 1 << (index - 1);
    page.weightText = std::to_string(page.weight);
    page.windowName = "Form" + std::to_string(index);
    page.caption = std::move(caption);
    page.kind = kind;
    page.question = question;
    return page;
}

Page cardPage(int index, std::string caption, std::vector<GridCell> cells) {
    Page page = pageOf(index, std::move(caption), PageKind::Card, CardQuestion);
    page.cells = std::move(cells);
    return page;
}

Page rangePage(int index, std::string caption, std::string rangeText, int from, int to) {
    Page page = pageOf(index, std::move(caption), PageKind::Range, RangeQuestion);
    page.rangeText = std::move(rangeText);
    page.rangeFrom = from;
    page.rangeTo = to;
    return page;
}

// Page p holds the numbers up to 90 whose binary form has bit p - 1 set, except for 90 itself: it
// stands on pages 1, 3, 4, 5 and 7, which add up to 93. The result rule relies on that sum, so a
// change to where 90 appears must be matched there. Keep the pages in ascending order, since
// lookup goes by position.
std::array<Page, PageDeck::count()> buildDeck() {
    return {
        cardPage(1, "صفحه1من 7",
                 gridOf({1,  3,  5,  7,  9,  11, 13, 15, 17, 19, 21, 23, 25, 27, 29, 31,
                         33, 35, 37, 39, 41, 43, 45, 47, 49, 51, 53, 55, 57, 59, 61, 63,
                         65, 67, 69, 71, 73, 75, 77, 79, 81, 83, 85, 87, 89, 90})),
        cardPage(2, "صفحه 2 من 7",
                 gridOf({2,  3,  6,  7,  10, 11, 14, 15, 18, 19, 22, 23, 26, 27, 30,
                         31, 34, 35, 38, 39, 42, 43, 46, 47, 50, 51, 54, 55, 58, 59,
                         62, 63, 66, 67, 70, 71, 74, 75, 78, 79, 82, 83, 86, 87})),
        cardPage(3, "صفحه 3 من 7",
                 gridOf({4,  5,  6,  7,  12, 13, 14, 15, 20, 21, 22, 23, 28, 29, 30,
                         31, 36, 37, 38, 39, 44, 45, 46, 47, 52, 53, 54, 55, 60, 61,
                         62, 63, 68, 69, 70, 71, 76, 77, 78, 79, 84, 85, 86, 87, 90})),
        cardPage(4, "صفحه 4 من 7",
                 gridOf({8,  9,  10, 11, 12, 13, 14, 15, 24, 25, 26, 27, 28, 29, 30,
                         31, 40, 41, 42, 43, 44, 45, 46, 47, 56, 57, 58, 59, 60, 61,
                         62, 63, 72, 73, 74, 75, 76, 77, 78, 79, 88, 89, 90})),
        cardPage(5, "صفحه 5 من 7",
                 gridOf({16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30,
                         31, 48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61,
                         62, 63, 80, 81, 82, 83, 84, 85, 86, 87, 88, 89, 90})),
        rangePage(6, "صفحه 6 من 7", "من  32  إلى  63", 32, 63),
        rangePage(7, "صفحه 7 من 7", "من  64  إلى  90", 64, 90),
    };
}

} // namespace

const Page &PageDeck::page(int index) {
    // Built on the first call and kept until the program ends, which is what keeps returned
    // references valid.
    static const std::array<Page, count()> deck = buildDeck();
    if (index < 1 || index > count())
        throw std::out_of_range("page index " + std::to_string(index) + " is outside 1..7");
    return deck[static_cast<std::size_t>(index - 1)];
}

} // namespace zorvanel
