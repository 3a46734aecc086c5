#pragma once

#include "guess_game.h"
#include "toolkit.h"

#include <QObject>
#include <QPointer>

#include <array>

namespace zorvanel::ui {

class StartWindow;
class PageWindow;
class ResultWindow;
class FarewellWindow;

// The ten windows of the program, one instance each, reached by name. A window is created and
// loaded on its first use, hidden between games, and unloaded only by the exit sequence or a
// close box. The program ends when no window is loaded: ended() then fires once.
class WindowSet : public QObject {
    Q_OBJECT
public:
    static constexpr int FormCount = 10;

    explicit WindowSet(QObject *parent = nullptr);
    ~WindowSet() override;
    WindowSet(const WindowSet &) = delete;
    WindowSet &operator=(const WindowSet &) = delete;

    // Opens the program: shows the start window.
    void start();

    GuessGame &game() { return m_game; }
    // What the window manager has shown of its frames, for every window of the set.
    FrameMemory &frames() { return m_frames; }

    StartWindow &startWindow();       // Form8
    PageWindow &pageWindow(int page); // Form1 .. Form7, page 1..7
    ResultWindow &resultWindow();     // Form9
    FarewellWindow &farewellWindow(); // Form10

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
    FrameMemory m_frames;
    std::array<QPointer<Form>, FormCount> m_forms;
    bool m_ended = false;
};

} // namespace zorvanel::ui
