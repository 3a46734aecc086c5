#pragma once

#include <string>
#include <vector>

namespace zorvanel {

enum class PageKind { Card, Range };

// One number of a card, at its place in the card's grid of nine columns.
struct GridCell {
    std::string number; // decimal text as shown, e.g. "90"
    int column = 0;     // 0..8, from the left
    int row = 0;        // 0..5, from the top
};

// One of the seven question pages of the trick.
struct Page {
    int index = 0;          // 1..7
    int weight = 0;         // 2^(index - 1)
    std::string weightText; // the weight as decimal text; the yes step reads this
    std::string windowName; // "Form1" .. "Form7"
    std::string caption;    // title of the page's window
    PageKind kind = PageKind::Card;
    std::string question;
    std::string rangeText;       // Range pages only
    int rangeFrom = 0;           // Range pages only, inclusive
    int rangeTo = 0;             // Range pages only, inclusive
    std::vector<GridCell> cells; // Card pages only, in display order
};

// The constant data of the trick: seven pages, indexed 1..7.
class PageDeck {
public:
    static constexpr int count() { return 7; }
    // 1 <= index <= count(); throws std::out_of_range otherwise. The reference stays valid for
    // the life of the program.
    static const Page &page(int index);
};

} // namespace zorvanel
