#!/usr/bin/env bash
# Closes the game with Esc under a file-size limit of 0 (ulimit -f 0) on a private X server.
# The save cannot write a byte: the game must show its error box and stay open, rather than
# die of SIGXFSZ, and must leave the statistics file as it was with nothing beside it.
#
#   file-size-limit.sh PROGRAM
set -euo pipefail

program=$(readlink -f "$1")
source "$(dirname "$0")/private-x.sh"
start_private_x

# Earlier runs: 3 won, 1 lost with 5 placed, 3 with 40 placed.
start=$work/start
mkdir "$start"
printf '\3\0\0\0\1\0\0\0' >"$start/statistiche.dat"
head -c 20 /dev/zero >>"$start/statistiche.dat"
printf '\1\0\0\0' >>"$start/statistiche.dat"
head -c 136 /dev/zero >>"$start/statistiche.dat"
printf '\3\0\0\0' >>"$start/statistiche.dat"
cp "$start/statistiche.dat" "$work/before"
[ "$(stat -c %s "$work/before")" -eq 172 ] || fail "the fixture is not 172 bytes"

(cd "$start" && ulimit -S -f 0 && exec "$program") &
game_pid=$!
wait_for_window "$game_pid"
sleep 0.5
xdotool key Escape

# The close is refused: a second window, the error box, shows while the game lives on.
wait_for_second_window "the close under the limit"
[ "$(xdotool getwindowname "$box")" = "Veltano Ombrizo" ] ||
    fail "the second window is '$(xdotool getwindowname "$box")', not the game's error box"

# OK dismisses the box; the main window stays.
dismiss_box || fail "OK did not dismiss the error box"
kill -0 "$game_pid" 2>/dev/null || fail "the game ended after the error box"
xdotool search --onlyvisible --pid "$game_pid" 2>/dev/null | grep -qx "$window" ||
    fail "the main window closed although its save failed"

cmp -s "$start/statistiche.dat" "$work/before" || fail "the statistics file was changed"
[ "$(ls -A "$start")" = "statistiche.dat" ] ||
    fail "the start-up folder holds $(ls -A "$start" | tr '\n' ' ')besides the statistics"
echo "file-size-limit: passed"
