// Start-up benchmark: runs the program and the bare window in turn, each until its first window
// is shown, and prints a Markdown table of the medians of the time from process start and of
// the peak resident memory at that moment. Usage: bench_startup [--runs N] (default 11).
#include "measure.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace zorvanel::bench;

struct Sample {
    double ms;
    double mib;
};

struct Subject {
    const char *name;
    const char *path;
    std::vector<double> ms{};
    std::vector<double> mib{};
};

constexpr double NsPerMs = 1e6;
constexpr double KibPerMib = 1024;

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
Sample measure(const char *path) {
    constexpr int Tries = 3;
    for (int attempt = 1;; ++attempt) {
        try {
            return runOnce(path);
        } catch (const std::runtime_error &) {
            if (attempt == Tries)
                throw;
        }
    }
}

int runs(int argc, char *argv[]) {
    constexpr int DefaultRuns = 11;
    if (argc == 3 && std::strcmp(argv[1], "--runs") == 0)
        return std::max(1, std::atoi(argv[2]));
    return DefaultRuns;
}

} // namespace

int main(int argc, char *argv[]) try {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const int count = runs(argc, argv);
    std::array<Subject, 3> subjects{
        Subject{"zorvanel", ZORVANEL_PROBE},
        Subject{"bare Qt window (one label, one button)", BARE_PROBE},
        Subject{"the same, its label the start window's Arabic prompt in Scheherazade",
                BARE_ARABIC_PROBE}};
    // One discarded round first, so that every measured run finds the libraries in the cache.
    for (Subject &subject : subjects)
        measure(subject.path);
    for (int run = 0; run < count; ++run) {
        for (Subject &subject : subjects) {
            const Sample sample = measure(subject.path);
            subject.ms.push_back(sample.ms);
            subject.mib.push_back(sample.mib);
        }
    }

    std::printf("Platform `%s`, median of %d alternating runs each.\n\n",
                std::getenv("QT_QPA_PLATFORM"), count);
    std::printf("| program | process start to start window shown (ms) | peak resident memory "
                "then (MiB) |\n|---|---:|---:|\n");
    for (const Subject &subject : subjects)
        std::printf("| %s | %.1f | %.1f |\n", subject.name, median(subject.ms),
                    median(subject.mib));
    const auto ratio = [&](const char *name, const Subject &floor) {
        std::printf("| **ratio zorvanel / %s** | **%.2f** | **%.2f** |\n", name,
                    median(subjects[0].ms) / median(floor.ms),
                    median(subjects[0].mib) / median(floor.mib));
    };
    ratio("bare (target at most 1.10)", subjects[1]);
    ratio("bare with the Arabic prompt", subjects[2]);
    return EXIT_SUCCESS;
} catch (const std::exception &error) {
    std::fprintf(stderr, "bench_startup: %s\n", error.what());
    return EXIT_FAILURE;
}
