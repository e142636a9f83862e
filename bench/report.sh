#!/usr/bin/env bash
# The benchmark report: installs what the game needs, builds the benchmarks in Release (in
# build/bench, incrementally), runs each of them and prints one table of their figures, each
# a median over repeated runs.
# Start-up, memory and idle CPU are measured on a private Xvfb display, the deal, the slide
# and the victory offscreen (the solver needs no display), the start-up and the victory also
# at 2x. Takes a few minutes; run it on an otherwise quiet machine.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
build=build/bench
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target bench_startup bench_deal bench_table bench_victory bench_idle \
    bench_solver bench_hint_ceiling

work=$(mktemp -d)
# Qt wants a private runtime folder; without one it warns at every start.
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
xvfb_pid=
cleanup() {
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# Xvfb picks a free display itself and writes its number.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.1
done
[ -s "$work/display" ] || { cat "$work/xvfb.log" >&2; echo "Xvfb did not start" >&2; exit 1; }
display=:$(head -n1 "$work/display")

# Runs one benchmark, showing its output, and keeps its table rows.
run() {
    local platform=$1
    shift
    echo
    echo "== $(basename "$1") ($platform${QT_SCALE_FACTOR:+, ${QT_SCALE_FACTOR}x})"
    if [ "$platform" = xcb ]; then
        DISPLAY=$display QT_QPA_PLATFORM=xcb "$@" | tee -a "$work/output"
    else
        QT_QPA_PLATFORM=offscreen "$@" | tee -a "$work/output"
    fi
}

run xcb "$build/bench/bench_startup"
run offscreen "$build/bench/bench_deal"
run offscreen "$build/bench/bench_table"
run offscreen "$build/bench/bench_victory"
QT_SCALE_FACTOR=2 run offscreen "$build/bench/bench_victory"
run xcb "$build/bench/bench_idle"
run offscreen "$build/bench/bench_solver"
run offscreen "$build/bench/bench_hint_ceiling"

echo
echo "| Figure | Measured | Against | Aim | Met |"
echo "|---|---|---|---|---|"
grep '^|' "$work/output"
