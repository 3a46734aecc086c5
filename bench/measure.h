#pragma once

// What the benchmarks read from the system: a clock shared by processes, this process's CPU
// time and its peak resident memory, the output of another program, and the median of a set
// of figures.

#include <cstdint>
#include <string>
#include <vector>

namespace zorvanel::bench {

// Nanoseconds on the monotonic clock, which every process on the machine reads alike.
std::int64_t monotonicNs();

// User plus system CPU time this process has used, in seconds.
double cpuSeconds();

// The most memory this process has had resident so far (VmHWM), in KiB; 0 if unknown.
long peakResidentKib();

// Runs the program at path (or found on PATH) with the arguments, its standard error dropped, and
// returns what it wrote on its standard output once it has ended. Throws std::runtime_error if it
// cannot start.
std::string outputOf(const std::string &path, const std::vector<std::string> &arguments = {});

// The median of values; 0 for none.
double median(std::vector<double> values);

} // namespace zorvanel::bench
