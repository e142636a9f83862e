#!/usr/bin/env bash
# Ends the game from outside on a private X server, as a logout or `kill` does:
# - SIGTERM, SIGHUP and SIGINT each close a dealt game as Esc does: the game is counted as
#   abandoned with 0 cards placed, the statistics are saved and the game ends with status 0;
# - SIGTERM with the statistics window open ends the game the same way;
# - a close refused because the save fails (file-size limit 0) leaves the game running, the
#   next signal asks again, and a signal while that close is still showing its error ends the
#   game at once, killed by it;
# - two signals at once (a logout's SIGTERM then SIGHUP, a closing terminal): the second waits
#   for the save, and the game ends with status 0, its game counted;
# - SIGTERM while the start-up message "Read beyond end of file." shows closes the game as
#   Esc would: the next save writes a whole file;
# - the X server going away: the game in play is counted and saved before the game ends.
#
#   ending-signals.sh PROGRAM
set -euo pipefail

program=$(readlink -f "$1")
source "$(dirname "$0")/private-x.sh"
# Starts the game in folder DIR with the signals' default handling (a background job of a
# script would otherwise ignore SIGINT), after the shell command PREPARE, and waits for its
# window.
start_game() {
    local dir=$1 prepare=${2:-true}
    (cd "$dir" && eval "$prepare" && exec env --default-signal=TERM,HUP,INT "$program") &
    game_pid=$!
    wait_for_window "$game_pid"
    sleep 0.5
}

# Deals a game with F2 and lets the deal lay out its forty cards.
deal() {
    xdotool key F2
    sleep 5
}

# The statistics file of folder DIR holds one game abandoned with 0 cards placed, nothing else.
expect_one_abandoned() {
    local file=$1/statistiche.dat
    [ -f "$file" ] || fail "$2: no statistics file"
    [ "$(stat -c %s "$file")" -eq 172 ] || fail "$2: the statistics file is not 172 bytes"
    local expected
    expected=$(printf '00000000 01000000 01000000'; for _ in $(seq 40); do printf ' 00000000'; done)
    local actual
    actual=$(od -An -v -tx1 -w4 "$file" | tr -d ' ' | tr '\n' ' ' | sed 's/ $//')
    [ "$actual" = "$expected" ] || fail "$2: the statistics file holds $actual"
}

start_private_x

for signal in TERM HUP INT; do
    dir=$work/$signal
    mkdir "$dir"
    start_game "$dir"
    deal
    kill -s "$signal" "$game_pid"
    wait_for_end "SIG$signal"
    [ "$status" -eq 0 ] || fail "SIG$signal: the game ended with status $status"
    expect_one_abandoned "$dir" "SIG$signal"
done

# From inside the modal statistics window.
dir=$work/dialog
mkdir "$dir"
start_game "$dir"
deal
xdotool key F3
wait_for_second_window "statistics window"
kill -s TERM "$game_pid"
wait_for_end "statistics window"
[ "$status" -eq 0 ] || fail "statistics window: the game ended with status $status"
expect_one_abandoned "$dir" "statistics window"

# A save that cannot write a byte refuses the close, as it does for Esc.
dir=$work/refused
mkdir "$dir"
head -c 172 /dev/zero >"$dir/statistiche.dat"
start_game "$dir" "ulimit -S -f 0"
kill -s TERM "$game_pid"
wait_for_second_window "refused close"
dismiss_box || fail "refused close: OK did not dismiss the error box"
kill -0 "$game_pid" 2>/dev/null || fail "refused close: the game ended after its failed save"
xdotool search --onlyvisible --pid "$game_pid" 2>/dev/null | grep -qx "$window" ||
    fail "refused close: the main window closed although its save failed"
# The next signal asks again; one more while that close shows its error ends the game.
kill -s TERM "$game_pid"
wait_for_second_window "second close"
kill -s TERM "$game_pid"
wait_for_end "signal during a close"
[ "$status" -eq $((128 + 15)) ] ||
    fail "signal during a close: the game ended with status $status, not killed by SIGTERM"
cmp -s "$dir/statistiche.dat" <(head -c 172 /dev/zero) ||
    fail "refused close: the statistics file was changed"
# Two signals at once, as a session manager or a closing terminal sends them.
while read -r first second; do
    dir=$work/$first-$second
    mkdir "$dir"
    start_game "$dir"
    deal
    kill -s "$first" "$game_pid"
    kill -s "$second" "$game_pid"
    wait_for_end "SIG$first then SIG$second"
    [ "$status" -eq 0 ] || fail "SIG$first then SIG$second: the game ended with status $status"
    expect_one_abandoned "$dir" "SIG$first then SIG$second"
done <<'CASES'
TERM HUP
HUP HUP
INT TERM
CASES

# SIGTERM while the start-up error box shows: the short file's bytes and zeros are saved.
dir=$work/startup-box
mkdir "$dir"
head -c 100 /dev/zero >"$dir/statistiche.dat"
start_game "$dir"
kill -s TERM "$game_pid"
wait_for_end "start-up message"
[ "$status" -eq 0 ] || fail "start-up message: the game ended with status $status"
cmp -s "$dir/statistiche.dat" <(head -c 172 /dev/zero) ||
    fail "start-up message: the statistics file was not saved whole"

# The X server goes away during a game.
dir=$work/server-gone
mkdir "$dir"
start_game "$dir"
deal
kill "$xvfb_pid"
wait "$xvfb_pid" 2>/dev/null || true
xvfb_pid=''
wait_for_end "X server gone"
expect_one_abandoned "$dir" "X server gone"
echo "ending-signals: passed"
