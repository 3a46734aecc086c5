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

// The name of window number 1..10: "Form<number>".
QString formName(int number);

// The ten windows of the program, one instance each, reached by name. A window is created and
// loaded on its first use, hidden between games, and unloaded only by the exit sequence or a
// close box. The program ends when no window is loaded: ended() then fires once.
class WindowSet : public QObject {
    Q_OBJECT
public:
    static constexpr int FormCount = 10;
    // The numbers of the windows that are not pages; Form1 .. Form7 are pages 1..7.
    static constexpr int StartForm = 8;
    static constexpr int ResultForm = 9;
    static constexpr int FarewellForm = 10;

    explicit WindowSet(QObject *parent = nullptr);
    ~WindowSet() override;
    WindowSet(const WindowSet &) = delete;
    WindowSet &operator=(const WindowSet &) = delete;

    // Opens the program: shows the start window.
    void start();

    GuessGame &game() { return m_game; }
    // What every window of the set shares: the look and what the window manager has shown of
    // its frames.
    FormShared &shared() { return m_shared; }

    StartWindow &startWindow();
    PageWindow &pageWindow(int page); // page 1..7
    ResultWindow &resultWindow();
    FarewellWindow &farewellWindow();

    // The window "Form<number>", number 1..10, or nullptr while it is not loaded.
    Form *loaded(int number) const;
    int loadedCount() const;
    bool hasEnded() const { return m_ended; }

    // Unloads Form1 to Form9 in order; the farewell window is left as the only one loaded.
    // Safe to call from a handler of Form9: windows are deleted once control is back in the
    // event loop.
    void exitSequence();

Q_SIGNALS:
    void ended();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    template <typename W, typename... Args> W &use(int number, Args &&...args);
    void unload(int number);
    void unloadAll();

    GuessGame m_game;
    FormShared m_shared;
    std::array<QPointer<Form>, FormCount> m_forms;
    bool m_ended = false;
};

} // namespace zorvanel::ui
