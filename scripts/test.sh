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

echo "== installation"
# The plain build installs into a scratch prefix: the program, its help file, the desktop
# entry (which must validate) and the icon in every size and as a scalable drawing.
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install build/test --prefix "$prefix"
for file in bin/veltano-ombrizo share/veltano-ombrizo/veltanoombrizo.hlp \
    share/applications/veltano-ombrizo.desktop; do
    [ -f "$prefix/$file" ] || { echo "not installed: $file" >&2; exit 1; }
done
for size in 16 24 32 48 64 128 256; do
    icon=$prefix/share/icons/hicolor/${size}x${size}/apps/veltano-ombrizo.png
    [ "$(identify -format %wx%h "$icon")" = "${size}x${size}" ] ||
        { echo "not installed at ${size} pixels: $icon" >&2; exit 1; }
done
grep -q "<svg" "$prefix/share/icons/hicolor/scalable/apps/veltano-ombrizo.svg" ||
    { echo "not installed: the scalable icon" >&2; exit 1; }
desktop-file-validate "$prefix/share/applications/veltano-ombrizo.desktop"

echo "== play-through"
# The installed game on a private X server, driven with real X input.
timeout 600 tests/e2e/play-through.sh "$prefix/bin/veltano-ombrizo" build/test/tests/vo_screen_report

echo "== sanitizer build"
# Any report ends the test that made it; Qt's own allocations that live until exit are not
# ours to judge here, so the leak check stays with the dedicated leak test.
export ASAN_OPTIONS=halt_on_error=1:abort_on_error=1:detect_leaks=0
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
run_suite build/sanitize -DCMAKE_BUILD_TYPE=Debug -DVO_SANITIZE=ON
