#!/usr/bin/env bash
# Builds everything again with AddressSanitizer and UndefinedBehaviorSanitizer in ROOT/build-asan
# and runs every test there. Any report fails the run: the sanitizers stop the process at the
# first error, and leaks are reported except those that tests/sanitizers/lsan.supp assigns to
# the system libraries.
set -euo pipefail
root=$1
build="$root/build-asan"

# The preset "sanitizers" of CMakePresets.json. Random use runs about four times slower there
# than in the plain build: its time limits, CTest's (in the preset) and QTest's for one test
# function (below), are raised to match. _FORTIFY_SOURCE's checked copies of the C library's
# functions would hide their calls from AddressSanitizer: the preset turns hardening off.
cmake -S "$root" --preset sanitizers
cmake --build "$build" -j"$(nproc)"

export ASAN_OPTIONS=halt_on_error=1:abort_on_error=1:detect_leaks=1:detect_stack_use_after_return=1:strict_init_order=1
export QTEST_FUNCTION_TIMEOUT=3600000
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export LSAN_OPTIONS="suppressions=$root/tests/sanitizers/lsan.supp:print_suppressions=0"
QT_QPA_PLATFORM=offscreen ctest --test-dir "$build" --output-on-failure -j"$(nproc)"
