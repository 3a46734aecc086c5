// Start-up benchmark: runs the program and the bare windows in turn, each until its first window
// is shown, and prints a Markdown table of the medians of the time from process start and of the
// peak resident memory at that moment, with the program's ratios to each bare window.
// Usage: bench_startup [--runs N] [--instructions] [--limit R]
//   --runs N          rounds of alternating runs (default 11)
//   --instructions    also counts each program's instructions to the same moment under
//                     valgrind's callgrind, in the first three rounds: on a shared, loaded machine
//                     a steadier measure than time, and one that hardly varies from run to run
//   --limit R         fails when the program's instructions (or, without --instructions, its
//                     time) or its memory exceed R times the plain bare window's
#include "measure.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using namespace zorvanel::bench;

struct Sample {
    double ms;
    double mib;
};

struct Subject {
    std::string name;
    const char *path;
    std::vector<double> ms{};
    std::vector<double> mib{};
    std::vector<double> instructions{};
};

struct Options {
    int runs = 11;
    bool instructions = false;
    double limit = 0;
};

constexpr double NsPerMs = 1e6;
constexpr double KibPerMib = 1024;
constexpr double PerMillion = 1e6;
constexpr int InstructionRounds = 3;

// Starts path, waits for the line its probe prints when the first window is shown.
Sample runOnce(const char *path) {
    const std::int64_t started = monotonicNs();
    const std::string line = outputOf(path);
    long long shown = 0;
    long kib = 0;
    if (std::sscanf(line.c_str(), "%lld %ld", &shown, &kib) != 2)
        throw std::runtime_error(std::string(path) + " showed no window");
    return {static_cast<double>(shown - started) / NsPerMs, static_cast<double>(kib) / KibPerMib};
}

// A run that shows no window (the font cache being rebuilt by another program, say) is tried
// again, twice at most.
template <typename Run> auto retried(Run run) {
    constexpr int Tries = 3;
    for (int attempt = 1;; ++attempt) {
        try {
            return run();
        } catch (const std::runtime_error &) {
            if (attempt == Tries)
                throw;
        }
    }
}

// The instructions path executes until its first window is shown, counted by callgrind.
double instructionsOnce(const char *path) {
    const std::string counts = "/tmp/zorvanel-bench-callgrind." + std::to_string(getpid());
    const std::string line = outputOf(
        "valgrind", {"--tool=callgrind", "--callgrind-out-file=" + counts, std::string(path)});
    std::ifstream file(counts);
    std::string word;
    double total = -1;
    while (file >> word) {
        if (word == "totals:" || word == "summary:")
            file >> total;
    }
    std::remove(counts.c_str());
    if (line.empty() || total < 0)
        throw std::runtime_error(std::string(path) + " showed no window under callgrind");
    return total;
}

Options optionsOf(int argc, char *argv[]) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const bool valued = i + 1 < argc;
        if (std::strcmp(argv[i], "--runs") == 0 && valued)
            options.runs = std::max(1, std::atoi(argv[++i]));
        else if (std::strcmp(argv[i], "--instructions") == 0)
            options.instructions = true;
        else if (std::strcmp(argv[i], "--limit") == 0 && valued)
            options.limit = std::atof(argv[++i]);
        else
            throw std::runtime_error(std::string("unknown argument ") + argv[i]);
    }
    return options;
}

// The faces that draw the bare window's Arabic prompt, as that program reports them.
std::string arabicFaces() {
    std::string faces = outputOf(BARE_ARABIC_PROBE, {"--faces"});
    while (!faces.empty() && faces.back() == '\n')
        faces.pop_back();
    return faces.empty() ? "faces unknown" : faces;
}

} // namespace

int main(int argc, char *argv[]) try {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const Options options = optionsOf(argc, argv);
    std::array<Subject, 3> subjects{
        Subject{"zorvanel", ZORVANEL_PROBE},
        Subject{"bare Qt window (one label, one button)", BARE_PROBE},
        Subject{"the same, its label the start window's Arabic prompt (drawn in " + arabicFaces() +
                    ")",
                BARE_ARABIC_PROBE}};
    // One discarded round first, so that every measured run finds the libraries in the cache.
    for (Subject &subject : subjects)
        retried([&] { return runOnce(subject.path); });
    for (int run = 0; run < options.runs; ++run) {
        for (Subject &subject : subjects) {
            const Sample sample = retried([&] { return runOnce(subject.path); });
            subject.ms.push_back(sample.ms);
            subject.mib.push_back(sample.mib);
            if (options.instructions && run < InstructionRounds)
                subject.instructions.push_back(
                    retried([&] { return instructionsOnce(subject.path); }));
        }
    }

    std::printf("Platform `%s`, median of %d alternating runs each", std::getenv("QT_QPA_PLATFORM"),
                options.runs);
    if (options.instructions)
        std::printf(" (instructions: of %d, counted by callgrind)",
                    std::min(options.runs, InstructionRounds));
    std::printf(".\n\n");
    std::printf("| program | process start to start window shown (ms) |%s peak resident memory "
                "then (MiB) |\n|---|---:|%s---:|\n",
                options.instructions ? " instructions until then (millions) |" : "",
                options.instructions ? "---:|" : "");
    for (const Subject &subject : subjects) {
        std::printf("| %s | %.1f |", subject.name.c_str(), median(subject.ms));
        if (options.instructions)
            std::printf(" %.1f |", median(subject.instructions) / PerMillion);
        std::printf(" %.1f |\n", median(subject.mib));
    }
    const Subject &program = subjects[0];
    const auto ratio = [](const Subject &of, const Subject &to, auto Subject::*figures) {
        return median(of.*figures) / median(to.*figures);
    };
    const auto ratioRow = [&](const char *name, const Subject &floor) {
        std::printf("| **ratio zorvanel / %s** | **%.2f** |", name,
                    ratio(program, floor, &Subject::ms));
        if (options.instructions)
            std::printf(" **%.2f** |", ratio(program, floor, &Subject::instructions));
        std::printf(" **%.2f** |\n", ratio(program, floor, &Subject::mib));
    };
    ratioRow("bare", subjects[1]);
    ratioRow("bare with the Arabic prompt", subjects[2]);

    if (options.limit > 0) {
        const double startUp = ratio(program, subjects[1],
                                     options.instructions ? &Subject::instructions : &Subject::ms);
        const double memory = ratio(program, subjects[1], &Subject::mib);
        if (startUp > options.limit || memory > options.limit) {
            std::fprintf(stderr,
                         "bench_startup: zorvanel / bare window: start-up %.2f (%s), memory %.2f; "
                         "the limit is %.2f\n",
                         startUp, options.instructions ? "instructions" : "time", memory,
                         options.limit);
            return EXIT_FAILURE;
        }
    }
    return EXIT_SUCCESS;
} catch (const std::exception &error) {
    std::fprintf(stderr, "bench_startup: %s\n", error.what());
    return EXIT_FAILURE;
}
