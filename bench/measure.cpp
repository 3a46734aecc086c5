/*
 * Wraps POSIX calls and Linux's /proc into plain numbers and text for benchmarks. The clock and
 * CPU readers return running totals, so a caller subtracts two readings to time a stretch. Running
 * another program goes through a pipe in a fixed order: spawn, close the write end, drain, reap.
 */
#include "measure.h"

#include <algorithm>
#include <array>
#include <ctime>
#include <fcntl.h>
#include <fstream>
#include <spawn.h>
#include <stdexcept>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace zorvanel::bench {

namespace {
constexpr std::int64_t NsPerSecond = 1'000'000'000;
constexpr double UsPerSecond = 1e6;

// 1 s and 500000 us give 1.5.
double seconds(const timeval &time) {
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / UsPerSecond;
}
} // namespace

std::int64_t monotonicNs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<std::int64_t>(now.tv_sec) * NsPerSecond + now.tv_nsec;
}

double cpuSeconds() {
    rusage usage{};
    // Counts all threads of this process, but not its children.
    getrusage(RUSAGE_SELF, &usage);
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

long peakResidentKib() {
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "VmHWM:") {
            long kib = 0;
            status >> kib;
            return kib;
        }
        // Skips the rest of the line, so that no value is taken for a key.
        status.ignore(256, '\n');
    }
    return 0;
}

std::string outputOf(const std::string &path, const std::vector<std::string> &arguments) {
    std::array<int, 2> pipeEnds{};
    if (pipe(pipeEnds.data()) != 0)
        throw std::runtime_error("pipe failed");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    // The platform's chatter would bury the figures.
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    // The pointers borrow from path and arguments, which outlive the spawn.
    std::vector<char *> argv{const_cast<char *>(path.c_str())};
    for (const std::string &argument : arguments)
        argv.push_back(const_cast<char *>(argument.c_str()));
    argv.push_back(nullptr);

    pid_t child = 0;
    const int failed = posix_spawnp(&child, path.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // While the parent held this end open, the read below would never see the end of the output.
    close(pipeEnds[1]);
    if (failed != 0) {
        close(pipeEnds[0]);
        throw std::runtime_error("cannot start " + path);
    }
    std::string output;
    std::array<char, 128> buffer{};
    ssize_t got = 0;
    // Drained before the wait: a child blocked on a full pipe would never exit.
    while ((got = read(pipeEnds[0], buffer.data(), buffer.size())) > 0)
        output.append(buffer.data(), static_cast<std::size_t>(got));
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    return output;
}

double median(std::vector<double> values) {
    if (values.empty())
        return 0;
    // Sorts the by-value copy; the caller's order stays.
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    // 1, 2, 3, 4 has middle 2 and gives (2 + 3) / 2 = 2.5.
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

} // namespace zorvanel::bench
