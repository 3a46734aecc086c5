#include "window_set.h"

#include "card_window.h"
#include "farewell_window.h"
#include "page_deck.h"
#include "prepare_to_draw.h"
#include "range_window.h"
#include "result_rule.h"
#include "result_window.h"
#include "start_window.h"

namespace zorvanel::ui {

WindowSet::WindowSet(QObject *parent)
    : QObject(parent) {}

WindowSet::~WindowSet() {
    for (auto &form : m_forms)
        delete form.data();
}

void WindowSet::start() {
    StartWindow &start = startWindow();
    // While the user reads the start window, the texts of page 1 are made ready to draw, so
    // that the first click does not wait for its fonts. Queued: the start window paints first.
    connect(
        &start, &Form::firstExposed, this,
        [] {
            prepareToDraw(CardWindow::labelsOf(PageDeck::page(1)) + PageWindow::buttonCaptions());
        },
        Qt::QueuedConnection);
    start.showForm();
}

// The order of a game. Each window says what the user did in it; what follows is decided here
// alone. Every move shows the next window first and hides the one the user acted in last, so
// that exactly one window is visible between two events.

// The start window's picture button: a fresh game, on page 1.
void WindowSet::follow(StartWindow &start) {
    connect(&start, &StartWindow::startPressed, this, [this, &start] {
        m_game.startGame();
        pageWindow(1).showForm();
        start.hide();
    });
}

// Yes or no on page p: the game takes the answer first, then page p + 1 follows, and the result
// after page 7.
void WindowSet::follow(PageWindow &page) {
    connect(&page, &PageWindow::answered, this, [this, &page](bool yes) { answer(page, yes); });
}

// Only a shown window's buttons click (Form::onClick), and the page shown is the game's current
// one.
void WindowSet::answer(PageWindow &page, bool yes) {
    m_game.answer(yes);
    if (m_game.isFinished())
        resultWindow().showResult(ResultRule::apply(m_game.finalTotal()));
    else
        pageWindow(page.pageIndex() + 1).showForm();
    page.hide();
}

// "تانى" on the result window leads back to the start window for the next game; "خروج" shows
// the farewell window, and only then unloads every other window.
void WindowSet::follow(ResultWindow &result) {
    connect(&result, &ResultWindow::againPressed, this, [this, &result] {
        startWindow().showForm();
        result.hide();
    });
    connect(&result, &ResultWindow::exitPressed, this, [this] {
        farewellWindow().showForm();
        exitSequence();
    });
}

// The farewell window offers nothing but its close box, which ends the program as every
// window's does (use()).
void WindowSet::follow(FarewellWindow &) {}

// Unloads Form1 to Form9 in order; the farewell window is left as the only one loaded. Runs
// inside a handler of Form9: windows are deleted once control is back in the event loop.
void WindowSet::exitSequence() {
    for (int number = 1; number <= ResultWindow::Number; ++number)
        unload(number);
}

template <typename W, typename... Args> W &WindowSet::use(int number, Args &&...args) {
    QPointer<Form> &slot = m_forms[static_cast<std::size_t>(number - 1)];
    if (!slot) {
        auto *window = new W(m_shared, std::forward<Args>(args)...);
        // A close box ends the program, whichever window it belongs to: the others are all
        // hidden, and nothing could ever show them again.
        connect(window, &Form::closed, this, &WindowSet::unloadAll);
        follow(*window);
        slot = window;
    }
    return static_cast<W &>(*slot);
}

StartWindow &WindowSet::startWindow() {
    return use<StartWindow>(StartWindow::Number);
}

PageWindow &WindowSet::pageWindow(int page) {
    const Page &data = PageDeck::page(page);
    if (data.kind == PageKind::Card)
        return use<CardWindow>(page, data);
    return use<RangeWindow>(page, data);
}

ResultWindow &WindowSet::resultWindow() {
    return use<ResultWindow>(ResultWindow::Number);
}

FarewellWindow &WindowSet::farewellWindow() {
    return use<FarewellWindow>(FarewellWindow::Number);
}

Form *WindowSet::loaded(int number) const {
    if (number < 1 || number > FormCount)
        return nullptr;
    return m_forms[static_cast<std::size_t>(number - 1)];
}

int WindowSet::loadedCount() const {
    int count = 0;
    for (const auto &form : m_forms)
        count += form ? 1 : 0;
    return count;
}

void WindowSet::unload(int number) {
    QPointer<Form> &slot = m_forms[static_cast<std::size_t>(number - 1)];
    if (!slot)
        return;
    Form *form = slot;
    slot = nullptr;
    // Whatever the window still says until it is deleted goes unheard.
    form->disconnect(this);
    form->hide();
    form->deleteLater();
    if (!m_ended && loadedCount() == 0) {
        m_ended = true;
        Q_EMIT ended();
    }
}

void WindowSet::unloadAll() {
    for (int number = 1; number <= FormCount; ++number)
        unload(number);
}

} // namespace zorvanel::ui
