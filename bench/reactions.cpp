// Reaction time of the windows to real mouse events on the offscreen platform: each case times
// one event and everything it sets off up to the next window painted. With
// --benchmark_out=FILE, FILE gets a Markdown table of the medians (or of the single runs).
#include "application.h"
#include "measure.h"
#include "page_deck.h"
#include "page_window.h"
#include "result_window.h"
#include "start_window.h"
#include "units.h"
#include "window_set.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTest>

#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string_view>

using namespace zorvanel::ui;

namespace {

constexpr int LastPage = 7;
constexpr QLatin1StringView Yes = PageWindow::YesButton;
constexpr QLatin1StringView No = PageWindow::NoButton;
constexpr QLatin1StringView Start = StartWindow::StartButton;
constexpr QLatin1StringView Again = ResultWindow::AgainButton;

QPushButton &button(QWidget &window, QLatin1StringView name) {
    return *window.findChild<QPushButton *>(name);
}

// Delivers what the last action posted: the expose and paint of the window it showed.
void settle() {
    QCoreApplication::processEvents();
}

void click(QWidget &window, QLatin1StringView name) {
    QTest::mouseClick(&button(window, name), Qt::LeftButton);
    settle();
}

// Leaves `window` the only window shown, as between two events of a real game.
void showOnly(WindowSet &windows, Form &window) {
    window.showForm();
    for (int number = 1; number <= WindowSet::FormCount; ++number) {
        if (Form *form = windows.loaded(number); form && form != &window)
            form->hide();
    }
    settle();
}

// Plays one game by mouse from the start window back to it: nine clicks.
void playGame(WindowSet &windows) {
    static constexpr std::string_view Answers = "YNYYNYN";
    click(windows.startWindow(), Start);
    for (int page = 1; page <= LastPage; ++page)
        click(windows.pageWindow(page),
              Answers[static_cast<std::size_t>(page - 1)] == 'Y' ? Yes : No);
    click(windows.resultWindow(), Again);
}

// A window set that has played one game: every window of a game exists.
std::unique_ptr<WindowSet> playedWindowSet() {
    auto windows = std::make_unique<WindowSet>();
    windows->start();
    settle();
    playGame(*windows);
    return windows;
}

// Brings page `page` up, alone, as the page awaiting an answer.
Form &pageShown(WindowSet &windows, int page) {
    zorvanel::GuessGame &game = windows.game();
    game.startGame();
    for (int answered = 1; answered < page; ++answered)
        game.answer(false);
    PageWindow &window = windows.pageWindow(page);
    showOnly(windows, window);
    return window;
}

Form &startShown(WindowSet &windows) {
    showOnly(windows, windows.startWindow());
    return windows.startWindow();
}
Form &firstPageShown(WindowSet &windows) {
    return pageShown(windows, 1);
}
Form &lastPageShown(WindowSet &windows) {
    return pageShown(windows, LastPage);
}
Form &resultShown(WindowSet &windows) {
    showOnly(windows, windows.resultWindow());
    return windows.resultWindow();
}

enum class Windows { Fresh, Played };

// Times a click on the button `name` of the window that `prepare` brings up before every
// click. Fresh windows are made anew for every click, so that the windows the click leads to
// are built for it as in a first game; played ones have all been used in a game before.
void timeClick(benchmark::State &state, Windows kind, Form &(*prepare)(WindowSet &),
               QLatin1StringView name) {
    std::unique_ptr<WindowSet> windows;
    if (kind == Windows::Played)
        windows = playedWindowSet();
    for (auto _ : state) {
        state.PauseTiming();
        if (kind == Windows::Fresh)
            windows = std::make_unique<WindowSet>();
        Form &window = prepare(*windows);
        state.ResumeTiming();
        click(window, name);
    }
}

void runaway(benchmark::State &state) {
    const auto windows = playedWindowSet();
    ResultWindow &result = windows->resultWindow();
    resultShown(*windows);
    QPushButton &left = button(result, ResultWindow::WrongLeftButton);
    QPushButton &right = button(result, ResultWindow::WrongRightButton);
    // The pointer starts on "صح", between the two places of "خطأ" (a pointer left on one of
    // them by an earlier run would not move, and send no event).
    QTest::mouseMove(&button(result, ResultWindow::CorrectButton));
    for (auto _ : state) {
        QPushButton *shown = right.isVisible() ? &right : &left;
        QTest::mouseMove(shown);
        if (shown->isVisible()) {
            state.SkipWithError("the wrong button stayed under the pointer");
            break;
        }
    }
}

// Run with one of these arguments, the benchmark is a fresh program instead: it opens on the
// start window, leaves it idle as a person reading it would, then times either the first click
// on the start button, or the first show of a bare QWidget as large as page 1's window, the
// toolkit's floor for showing a new window; prints the milliseconds and ends.
constexpr std::string_view FirstClickArgument = "--first-click";
constexpr std::string_view BareFirstShowArgument = "--bare-first-show";
constexpr int ReadingMs = 500;

int firstReactionOfThisProcess(std::string_view reaction) {
    WindowSet windows;
    windows.start();
    if (!QTest::qWaitForWindowExposed(&windows.startWindow()))
        return EXIT_FAILURE;
    QTest::qWait(ReadingMs);
    const PageWindowValues &page1 = PageWindow::valuesOf(zorvanel::PageDeck::page(1));
    QWidget bare;
    bare.resize(px(page1.clientWidth), px(page1.clientHeight));
    QElapsedTimer timer;
    timer.start();
    if (reaction == FirstClickArgument) {
        click(windows.startWindow(), Start);
    } else {
        bare.show();
        settle();
    }
    std::printf("%.6f\n", static_cast<double>(timer.nsecsElapsed()) / 1e6);
    return EXIT_SUCCESS;
}

// The first reaction of a process, each in a program of its own.
void firstOfAProcess(benchmark::State &state, std::string_view reaction) {
    const std::string self = QCoreApplication::applicationFilePath().toStdString();
    for (auto _ : state) {
        double ms = 0;
        if (std::sscanf(zorvanel::bench::outputOf(self, {std::string(reaction)}).c_str(), "%lf",
                        &ms) != 1) {
            state.SkipWithError("the program did not time its first reaction");
            break;
        }
        state.SetIterationTime(ms / 1e3);
    }
}

void firstClickOfAProcess(benchmark::State &state) {
    firstOfAProcess(state, FirstClickArgument);
}

void bareFirstShowOfAProcess(benchmark::State &state) {
    firstOfAProcess(state, BareFirstShowArgument);
}

void wholeGame(benchmark::State &state) {
    const auto windows = playedWindowSet();
    for (auto _ : state)
        playGame(*windows);
}

// A case's target: at most so many milliseconds, or, with `timesFloor`, at most so many times the
// floor case's median measured in the same run.
struct Case {
    const char *name;
    void (*run)(benchmark::State &);
    double targetMs;
    double timesFloor = 0;
};

constexpr double HandlerTargetMs = 1;
constexpr int FirstReactionRuns = 5;
constexpr double GameTargetMs = 10;
constexpr double FirstClickTimesBareShow = 1.5;
constexpr const char *BareFirstShow = "bare QWidget of page 1's size, first show of a process";

// The floor case runs first, so that the cases measured against it know its median.
const Case Cases[] = {
    {BareFirstShow, bareFirstShowOfAProcess, 0},
    {"start button, first click of a process", firstClickOfAProcess, 0, FirstClickTimesBareShow},
    {"start button, first game",
     [](benchmark::State &state) { timeClick(state, Windows::Fresh, startShown, Start); },
     HandlerTargetMs},
    {"start button, later game",
     [](benchmark::State &state) { timeClick(state, Windows::Played, startShown, Start); },
     HandlerTargetMs},
    {"yes on a card page",
     [](benchmark::State &state) { timeClick(state, Windows::Played, firstPageShown, Yes); },
     HandlerTargetMs},
    {"no on a card page",
     [](benchmark::State &state) { timeClick(state, Windows::Played, firstPageShown, No); },
     HandlerTargetMs},
    {"page 7 to the result window, first game",
     [](benchmark::State &state) { timeClick(state, Windows::Fresh, lastPageShown, Yes); },
     HandlerTargetMs},
    {"page 7 to the result window, later game",
     [](benchmark::State &state) { timeClick(state, Windows::Played, lastPageShown, Yes); },
     HandlerTargetMs},
    {"\"تانى\" back to the start window",
     [](benchmark::State &state) { timeClick(state, Windows::Played, resultShown, Again); },
     HandlerTargetMs},
    {"runaway \"خطأ\" on mouse move", runaway, HandlerTargetMs},
    {"whole game, nine clicks", wholeGame, GameTargetMs},
};

// Whether a case stopped with SkipWithError. Google Benchmark 1.8 replaced the flag that 1.7 has
// (Debian 12) by the reason a run was skipped (Debian 13 and later).
template <typename Run> bool stoppedWithError(const Run &run) {
    if constexpr (requires { run.skipped; })
        return run.skipped == decltype(run.skipped)::SkippedWithError;
    else
        return run.error_occurred;
}

// Writes one Markdown row per case: its median when repeated, else its single run.
class MarkdownReporter : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context &) override {
        GetOutputStream() << "| action | median (ms) | target (ms) | met |\n|---|---:|---:|:-:|\n";
        return true;
    }

    void ReportRuns(const std::vector<Run> &runs) override {
        for (const Run &run : runs) {
            if (stoppedWithError(run) ||
                (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median"))
                continue;
            if (run.run_type == Run::RT_Iteration && run.repetitions > 1)
                continue;
            const double ms = run.GetAdjustedRealTime();
            if (run.run_name.function_name == BareFirstShow)
                m_floorMs = ms;
            const double target = targetOf(run.run_name.function_name);
            char row[256];
            if (target > 0)
                std::snprintf(row, sizeof row, "| %s | %.3f | %.3g | %s |\n",
                              run.run_name.function_name.c_str(), ms, target,
                              ms < target ? "yes" : "**no**");
            else // the floor others are measured against
                std::snprintf(row, sizeof row, "| %s | %.3f | | |\n",
                              run.run_name.function_name.c_str(), ms);
            GetOutputStream() << row;
        }
    }

private:
    double targetOf(const std::string &name) const {
        for (const Case &c : Cases)
            if (name == c.name)
                return c.timesFloor > 0 ? c.timesFloor * m_floorMs : c.targetMs;
        return 0;
    }

    double m_floorMs = 0;
};

bool writesFile(int argc, char *argv[]) {
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], "--benchmark_out=", std::strlen("--benchmark_out=")) == 0)
            return true;
    return false;
}

// The console table, and whether any case failed to run as it should.
class CheckingConsoleReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run> &runs) override {
        for (const Run &run : runs)
            m_failed = m_failed || stoppedWithError(run);
        ConsoleReporter::ReportRuns(runs);
    }

    bool failed() const { return m_failed; }

private:
    bool m_failed = false;
};

} // namespace

int main(int argc, char *argv[]) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const bool toFile = writesFile(argc, argv);
    QApplication app(argc, argv);
    setUpApplication();

    if (argc == 2 && (argv[1] == FirstClickArgument || argv[1] == BareFirstShowArgument))
        return firstReactionOfThisProcess(argv[1]);

    for (const Case &c : Cases) {
        benchmark::internal::Benchmark *bench =
            benchmark::RegisterBenchmark(c.name, c.run)->Unit(benchmark::kMillisecond);
        // A program of its own for every click: a few are enough, and their time is the
        // click's, not the program's start.
        if (c.run == firstClickOfAProcess || c.run == bareFirstShowOfAProcess)
            bench->UseManualTime()->Iterations(FirstReactionRuns);
        else
            bench->UseRealTime();
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    CheckingConsoleReporter console;
    MarkdownReporter markdown;
    benchmark::RunSpecifiedBenchmarks(&console, toFile ? &markdown : nullptr);
    benchmark::Shutdown();
    return console.failed() ? EXIT_FAILURE : EXIT_SUCCESS;
}
