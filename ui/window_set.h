#pragma once

#include "form.h"
#include "guess_game.h"

#include <QObject>
#include <QPointer>

#include <array>

namespace zorvanel::ui {

class StartWindow;
class PageWindow;
class ResultWindow;
class FarewellWindow;

// The ten windows of the program, one instance each, and the order in which a game leads
// through them: the windows say what the user did, the set decides what follows. A window is
// created and loaded on its first use, hidden between games, and unloaded only by the exit
// sequence or a close box. The program ends when no window is loaded: ended() then fires once.
class WindowSet : public QObject {
    Q_OBJECT
public:
    // Form1 .. Form7 are pages 1..7; then the start, result and farewell windows.
    static constexpr int FormCount = 10;

    explicit WindowSet(QObject *parent = nullptr);
    ~WindowSet() override;
    WindowSet(const WindowSet &) = delete;
    WindowSet &operator=(const WindowSet &) = delete;

    // Opens the program: shows the start window.
    void start();

    GuessGame &game() { return m_game; }

    StartWindow &startWindow();
    PageWindow &pageWindow(int page); // page 1..7
    ResultWindow &resultWindow();
    FarewellWindow &farewellWindow();

    // The window "Form<number>", number 1..10, or nullptr while it is not loaded.
    Form *loaded(int number) const;
    int loadedCount() const;
    bool hasEnded() const { return m_ended; }

Q_SIGNALS:
    void ended();

private:
    template <typename W, typename... Args> W &use(int number, Args &&...args);

    // What follows what the user does in each kind of window.
    void follow(StartWindow &start);
    void follow(PageWindow &page);
    void follow(ResultWindow &result);
    void follow(FarewellWindow &farewell);
    void answer(PageWindow &page, bool yes);
    void exitSequence();

    void unload(int number);
    void unloadAll();

    GuessGame m_game;
    // What every window of the set shares: the look and what the window manager has shown of
    // its frames.
    FormShared m_shared;
    std::array<QPointer<Form>, FormCount> m_forms;
    bool m_ended = false;
};

} // namespace zorvanel::ui
