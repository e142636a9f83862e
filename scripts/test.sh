#!/usr/bin/env bash
# Installs what the game needs, builds it from scratch twice (plain, and with
# AddressSanitizer and UndefinedBehaviorSanitizer) and runs the whole test suite headless
# on each build.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
export QT_QPA_PLATFORM=offscreen

run_suite() {
    local dir=$1
    shift
    rm -rf "$dir"
    cmake -S . -B "$dir" -G Ninja "$@"
    cmake --build "$dir"
    ctest --test-dir "$dir" --output-on-failure
}

echo "== plain build"
run_suite build/test -DCMAKE_BUILD_TYPE=RelWithDebInfo

echo "== sanitizer build"
# Any report ends the test that made it; Qt's own allocations that live until exit are not
# ours to judge here, so the leak check stays with the dedicated leak test.
export ASAN_OPTIONS=halt_on_error=1:abort_on_error=1:detect_leaks=0
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
run_suite build/sanitize -DCMAKE_BUILD_TYPE=Debug -DVO_SANITIZE=ON
