#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zorvanel {

// Decimal text to whole number. Accepts only plain decimal digits ("0", "13", "127");
// throws std::invalid_argument for anything else (empty, blanks, a sign, letters) and
// std::out_of_range when the digits do not fit an int.
int toNumber(std::string_view text);

// Whole number to decimal text: no blank, no leading zero, no decimal point.
std::string toText(int number);

// The sum of the weights of the pages answered yes so far, as decimal text "0".."127".
using RunningTotal = std::string;

// The engine of the trick: one game at a time, seven answers in page order.
class GuessGame {
public:
    // Begins a fresh game from any state: total "0", page 1 current.
    void startGame();

    // The page 1..7 awaiting an answer; nullopt before the first game and once finished.
    std::optional<int> currentPage() const { return m_page; }

    // Before the answer on page p, page p's incoming total; once finished, the final total.
    const RunningTotal &totalText() const { return m_total; }

    // Answers the current page and returns its outgoing total. Throws std::logic_error when no
    // page is current; the game is then left as it was.
    RunningTotal answer(bool yes);

    bool isFinished() const { return m_finished; }

    // The total after the seventh answer. Throws std::logic_error before the game is finished.
    const RunningTotal &finalTotal() const;

private:
    std::optional<int> m_page;
    // Decimal text on purpose, as the pages' weightText is: the total is handed on from page to
    // page as text and the result is formed from that text; it becomes a number only for the
    // addition of a weight (toNumber, toText). Keep it text, not an int.
    RunningTotal m_total{"0"};
    bool m_finished = false;
};

} // namespace zorvanel
