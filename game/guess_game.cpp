/*
 * Adds up the weights of the pages answered yes, holding the total as decimal text between
 * answers. A game runs from startGame through one answer per page, each moving the current page
 * on, until the last one clears it and opens finalTotal. The conversions serve the addition here
 * and also the result rule.
 */
#include "guess_game.h"

#include "page_deck.h"

#include <charconv>
#include <stdexcept>
#include <system_error>

namespace zorvanel {

int toNumber(std::string_view text) {
    const auto quoted = [&] { return "\"" + std::string(text) + "\""; };
    if (text.empty())
        throw std::invalid_argument("not a decimal whole number: \"\" (empty)");
    // Checked before parsing because from_chars would accept "-1" and read "13 " as 13, stopping
    // at the blank.
    for (const char c : text) {
        if (c < '0' || c > '9')
            throw std::invalid_argument("not a decimal whole number: " + quoted());
    }
    // With digits assured, overflow is the one failure left.
    int value = 0;
    if (std::from_chars(text.data(), text.data() + text.size(), value).ec ==
        std::errc::result_out_of_range)
        throw std::out_of_range("decimal number too large for an int: " + quoted());
    return value;
}

std::string toText(int number) {
    return std::to_string(number);
}

void GuessGame::startGame() {
    m_total.assign(1, '0'); // "0", written so that GCC 12 at -O3 sees no false overlap
    m_page = 1;
    m_finished = false;
}

RunningTotal GuessGame::answer(bool yes) {
    if (!m_page) {
        throw std::logic_error(m_finished ? "answer given after the game has finished"
                                          : "answer given before any game has started");
    }
    const int page = *m_page;
    // A no leaves the text untouched; a yes on page 3 turns "1" into "5".
    if (yes)
        m_total = toText(toNumber(m_total) + toNumber(PageDeck::page(page).weightText));
    if (page < PageDeck::count()) {
        m_page = page + 1;
    } else {
        m_page.reset();
        m_finished = true;
    }
    return m_total;
}

// The reference is to the live total, so a later startGame changes what it reads.
const RunningTotal &GuessGame::finalTotal() const {
    if (!m_finished) {
        throw std::logic_error(m_page ? "final total asked for while page " +
                                            std::to_string(*m_page) + " awaits an answer"
                                      : std::string("final total asked for before any game"));
    }
    return m_total;
}

} // namespace zorvanel
