#!/usr/bin/env bash
# The game kept for next time, played on a private X server with real X input. With "Keep the
# game when closing" on, deal 1 is dealt, its ace of coins carried to a foundation with the
# keys and the card beneath turned; then the game ends:
# - with Esc, by SIGTERM, and by the X server going away: the game is kept in the state folder
#   (its deal, both steps, the clock's time), made for the user alone, and nothing is counted,
#   the statistics still written;
# - at the next start, with the choice off, the game is taken from the state folder at once,
#   and Esc counts it as abandoned with the one card it had placed.
# With the choice off, the close counts the game as before and keeps nothing.
#
#   keep-game.sh PROGRAM
set -euo pipefail

program=$(readlink -f "$1")
source "$(dirname "$0")/private-x.sh"

unset XDG_CONFIG_HOME XDG_STATE_HOME

# Starts the game in folder DIR of home folder HOME_DIR with "Keep the game when closing"
# set to KEEP (true or false), and waits for its window.
start_game() {
    local dir=$1 home_dir=$2 keep=$3
    mkdir -p "$home_dir/.config/veltano-ombrizo"
    printf '[game]\nkeepGameWhenClosing=%s\n' "$keep" \
        >"$home_dir/.config/veltano-ombrizo/veltano-ombrizo.conf"
    (cd "$dir" && HOME=$home_dir exec env --default-signal=TERM "$program" --deal 1) &
    game_pid=$!
    wait_for_window "$game_pid"
    sleep 0.5
}

# Deals number 1 and plays its first two steps with the keys: the focus shows on the top-left
# pile and goes to pile 7 (row 2, column 4), whose ace of coins goes onto the second
# foundation; back on pile 7, the card beneath is turned.
deal_and_play() {
    xdotool key F2
    sleep 5
    xdotool key Down Down Right Right Right space
    sleep 0.3
    xdotool key Left Left Left Left space
    sleep 1
    xdotool key Right Right Right Right space
    sleep 0.5
}

# The statistics file of folder DIR holds `lost` games abandoned, the last of them with
# `placed` cards placed (nothing when lost is 0).
expect_statistics() {
    local file=$1/statistiche.dat lost=$2 placed=$3 step=$4
    [ -f "$file" ] || fail "$step: no statistics file"
    local expected="00000000 0${lost}000000" n
    for n in $(seq 0 40); do
        if [ "$lost" -ne 0 ] && [ "$n" -eq "$placed" ]; then
            expected+=" 01000000"
        else
            expected+=" 00000000"
        fi
    done
    local actual
    actual=$(od -An -v -tx1 -w4 "$file" | tr -d ' ' | tr '\n' ' ' | sed 's/ $//')
    [ "$actual" = "$expected" ] || fail "$step: the statistics file holds $actual"
}

# The kept file at PATH holds deal 1 with its two steps done and the clock run on.
expect_kept() {
    local path=$1 step=$2
    [ -f "$path" ] || fail "$step: no kept game at $path"
    python3 - "$path" "$step" <<'PYTHON' || fail "$step: the kept game is not the game played"
import json, sys
game = json.load(open(sys.argv[1]))
expected = {"version": 1, "deal": 1, "stepsDone": 2, "heldCard": None,
            "steps": [{"move": 0, "to": {"foundation": 1}}, {"turn": 21}]}
for key, value in expected.items():
    if game.get(key) != value:
        sys.exit(f"{sys.argv[2]}: {key} is {game.get(key)!r}, not {value!r}")
if not isinstance(game.get("elapsedMs"), int) or game["elapsedMs"] < 1500:
    sys.exit(f"{sys.argv[2]}: the clock kept {game.get('elapsedMs')!r} ms")
PYTHON
}

# Ends the game the way $1 says (esc, term or server).
end_game() {
    case $1 in
    esc) xdotool key Escape ;;
    term) kill -s TERM "$game_pid" ;;
    server)
        kill "$xvfb_pid"
        wait "$xvfb_pid" 2>/dev/null || true
        xvfb_pid=''
        ;;
    esac
    wait_for_end "$1"
}

start_private_x
for way in esc term server; do
    dir=$work/$way home_dir=$work/home-$way
    mkdir -p "$dir" "$home_dir"
    start_game "$dir" "$home_dir" true
    deal_and_play
    end_game "$way"
    [ "$way" = server ] || [ "$status" -eq 0 ] || fail "$way: the game ended with status $status"
    expect_statistics "$dir" 0 0 "$way"
    kept=$home_dir/.local/state/veltano-ombrizo/kept-game.json
    expect_kept "$kept" "$way"
    [ "$(stat -c %a "$(dirname "$kept")")" = 700 ] || fail "$way: the state folder is open to others"

    [ -n "$xvfb_pid" ] || start_private_x
    start_game "$dir" "$home_dir" false
    [ -e "$kept" ] && fail "$way: the kept game is still there once laid out"
    end_game esc
    expect_statistics "$dir" 1 1 "$way, come back and closed"
    [ -e "$kept" ] && fail "$way: a game was kept with the choice off"
done

# With the choice off, the close counts the game as it always has and keeps nothing.
dir=$work/off home_dir=$work/home-off
mkdir -p "$dir" "$home_dir"
start_game "$dir" "$home_dir" false
deal_and_play
end_game esc
expect_statistics "$dir" 1 1 "choice off"
[ -e "$home_dir/.local/state" ] && fail "choice off: a state folder was made"
echo "keep-game: passed"
