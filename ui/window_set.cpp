#include "window_set.h"

#include "card_window.h"
#include "farewell_window.h"
#include "page_deck.h"
#include "prepare_to_draw.h"
#include "range_window.h"
#include "result_window.h"
#include "start_window.h"

#include <QEvent>

namespace zorvanel::ui {

QString formName(int number) {
    return QStringLiteral("Form%1").arg(number);
}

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

template <typename W, typename... Args> W &WindowSet::use(int number, Args &&...args) {
    QPointer<Form> &slot = m_forms[static_cast<std::size_t>(number - 1)];
    if (!slot) {
        auto *window = new W(*this, std::forward<Args>(args)...);
        window->installEventFilter(this);
        slot = window;
    }
    return static_cast<W &>(*slot);
}

StartWindow &WindowSet::startWindow() {
    return use<StartWindow>(StartForm);
}

PageWindow &WindowSet::pageWindow(int page) {
    const Page &data = PageDeck::page(page);
    if (data.kind == PageKind::Card)
        return use<CardWindow>(page, data);
    return use<RangeWindow>(page, data);
}

ResultWindow &WindowSet::resultWindow() {
    return use<ResultWindow>(ResultForm);
}

FarewellWindow &WindowSet::farewellWindow() {
    return use<FarewellWindow>(FarewellForm);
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

void WindowSet::exitSequence() {
    for (int number = 1; number <= ResultForm; ++number)
        unload(number);
}

void WindowSet::unload(int number) {
    QPointer<Form> &slot = m_forms[static_cast<std::size_t>(number - 1)];
    if (!slot)
        return;
    Form *form = slot;
    slot = nullptr;
    form->removeEventFilter(this);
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

bool WindowSet::eventFilter(QObject *watched, QEvent *event) {
    // A close box ends the program, whichever window it belongs to: the others are all hidden,
    // and nothing could ever show them again.
    if (event->type() == QEvent::Close && qobject_cast<Form *>(watched)) {
        unloadAll();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace zorvanel::ui
