#!/usr/bin/env bash
# The table as a screen reader reads it: the game runs on a private X server inside a private
# D-Bus session with the accessibility bus, and a small AT-SPI reader (atspi-reader.py)
# checks the twenty places against a fixed deal, after a move and a turn played with the
# keys, and that no face-down card can be read anywhere in the game's tree.
#
#   screen-reader.sh PROGRAM
set -euo pipefail

# Deal 3 has an ace on top of a pile with cards beneath.
readonly Deal=3

program=$(readlink -f "$1")
reader=$(dirname "$(readlink -f "$0")")/atspi-reader.py

# A private session bus first: the accessibility bus launcher is started on it by activation,
# and the game and the reader find the accessibility bus through it.
if [ -z "${VO_PRIVATE_SESSION:-}" ]; then
    export VO_PRIVATE_SESSION=1
    exec dbus-run-session -- "$0" "$@"
fi

source "$(dirname "$0")/private-x.sh"
start_private_x

"$program" --solve "$Deal" --json >"$work/table.json" || fail "--solve $Deal failed"

export QT_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
# The session's own accessibility bus, launched now rather than by the game's first call.
bus_address=$(dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus \
    org.a11y.Bus.GetAddress 2>&1) || fail "no accessibility bus: $bus_address"

(cd "$work" && exec "$program" --deal "$Deal") &
game_pid=$!
wait_for_window "$game_pid"
sleep 0.5

# The Debian python, which has the AT-SPI bindings (python3-gi, gir1.2-atspi-2.0).
timeout 60 /usr/bin/python3 "$reader" "$game_pid" "$work/table.json" ||
    fail "the reader failed (status $?)"
close_with_esc "$game_pid"
game_pid=''
echo "screen-reader: passed"
