#!/usr/bin/env bash
# Starts the game on Qt's Wayland platform under weston's headless compositor and checks
# that it runs natively there (Qt's Wayland client library loaded) and stays up; then ends
# the compositor and checks that the game saved its statistics before Qt ended it, as a
# close does.
#
#   wayland.sh PROGRAM
set -euo pipefail

program=$(readlink -f "$1")
work=$(mktemp -d)
weston_pid='' game_pid=''

# A kill that finds its process ended must not stop the cleanup (errexit holds here too).
cleanup() {
    if [ -n "$game_pid" ]; then kill "$game_pid" 2>/dev/null || true; fi
    if [ -n "$weston_pid" ]; then kill "$weston_pid" 2>/dev/null || true; fi
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
trap "exit 1" TERM INT

fail() {
    echo "wayland: $*" >&2
    [ -f "$work/weston.log" ] && sed 's/^/weston: /' "$work/weston.log" >&2
    exit 1
}

export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset DISPLAY
weston --backend=headless-backend.so --socket=wayland-vo --idle-time=0 \
    --log="$work/weston.log" &
weston_pid=$!
for _ in $(seq 100); do
    [ -S "$XDG_RUNTIME_DIR/wayland-vo" ] && break
    sleep 0.1
done
[ -S "$XDG_RUNTIME_DIR/wayland-vo" ] || fail "weston made no socket within 10 s"

# No fallback: on the Wayland platform Qt ends at once when it cannot reach the compositor.
mkdir "$work/game"
(cd "$work/game" && WAYLAND_DISPLAY=wayland-vo QT_QPA_PLATFORM=wayland exec "$program") &
game_pid=$!
for _ in $(seq 30); do
    kill -0 "$game_pid" 2>/dev/null || fail "the game ended on Wayland within 3 s"
    sleep 0.1
done
grep -q libQt6WaylandClient "/proc/$game_pid/maps" ||
    fail "the game runs without Qt's Wayland client"
[ -e "$work/game/statistiche.dat" ] && fail "the game saved its statistics while running"

# The compositor goes away: Qt ends the game with _exit(), after the game has saved.
kill "$weston_pid"
wait "$weston_pid" 2>/dev/null || true
weston_pid=''
for _ in $(seq 150); do
    kill -0 "$game_pid" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$game_pid" 2>/dev/null && fail "the game outlived its compositor by 15 s"
game_pid=''
cmp -s "$work/game/statistiche.dat" <(head -c 172 /dev/zero) ||
    fail "the game did not save its statistics when the compositor went away"
echo "wayland: passed"
