#!/usr/bin/env bash
# Plays the installed game as a player would, with real X input on a private X server: deals,
# lays an ace on a foundation, drops a card where it may not go and watches it glide back,
# turns a face-down card, types the hidden word and closes with Esc. What the screen shows is
# read off screenshots by vo_screen_report; the statistics file left behind must count the
# game as abandoned with one card placed.
#
#   play-through.sh PROGRAM VO_SCREEN_REPORT
set -euo pipefail

program=$(readlink -f "$1")
reporter=$(readlink -f "$2")
source "$(dirname "$0")/private-x.sh"
fail() {
    echo "play-through: $*" >&2
    [ -f "$work/screen.png" ] && cp "$work/screen.png" "${TMPDIR:-/tmp}/play-through-failed.png" &&
        echo "play-through: last screenshot kept in ${TMPDIR:-/tmp}/play-through-failed.png" >&2
    exit 1
}

start_private_x
(cd "$work" && exec "$program") &
game_pid=$!
wait_for_window "$game_pid"

# Takes a screenshot and leaves the screen report in $seen.
look() {
    import -window root "$work/screen.png"
    seen=$("$reporter" "$work/screen.png") || fail "the table is not on the screen"
}

# Looks again, up to `seconds`, until the report has a line matching `pattern`.
wait_for() {
    local seconds=$1 pattern=$2
    for _ in $(seq $((seconds * 4))); do
        look
        grep -Eq "$pattern" <<<"$seen" && return 0
        sleep 0.25
    done
    fail "after $seconds s the screen still shows no '$pattern'"
}

faces() { grep -c '^face ' <<<"$seen" || true; }

drag() {
    local x1=$1 y1=$2 x2=$3 y2=$4
    xdotool mousemove "$x1" "$y1" mousedown 1
    for step in 1 2 3 4 5 6 7 8; do
        xdotool mousemove $((x1 + (x2 - x1) * step / 8)) $((y1 + (y2 - y1) * step / 8))
        sleep 0.02
    done
    xdotool mouseup 1
}

# A card is gripped at its middle.
grip_x=28 grip_y=51

wait_for 5 '^table '
grep -q '^face \|^back ' <<<"$seen" && fail "cards on the table before the first deal"

# Deal until an ace lies on top of a pile: the deal is done when all sixteen top cards show.
deals=0 ace=''
while [ -z "$ace" ]; do
    [ "$deals" -lt 20 ] || fail "no ace on top of a pile in 20 deals"
    xdotool key F2
    deals=$((deals + 1))
    sleep 2.5
    for _ in $(seq 40); do
        look
        [ "$(faces)" -eq 16 ] && break
        sleep 0.25
    done
    [ "$(faces)" -eq 16 ] || fail "deal $deals: $(faces) cards face up instead of 16"
    ace=$(grep -E '^face (0|10|20|30) ' <<<"$seen" | head -n 1) || true
done
echo "play-through: $deals deal(s) until an ace showed"

# The ace onto the first foundation.
read -r _ ace_id ace_x ace_y <<<"$ace"
read -r _ _ slot_x slot_y < <(grep '^slot 0 ' <<<"$seen")
drag $((ace_x + grip_x)) $((ace_y + grip_y)) $((slot_x + grip_x)) $((slot_y + grip_y))
wait_for 5 "^face $ace_id $slot_x $slot_y\$"

# A card that is not an ace, dropped on bare cloth between the piles, glides back home.
read -r _ card_id card_x card_y < <(grep -Ev '^face (0|10|20|30) ' <<<"$seen" | grep '^face ' | head -n 1)
drag $((card_x + grip_x)) $((card_y + grip_y)) $((card_x + grip_x + 50)) $((card_y + grip_y + 56))
sleep 0.5
wait_for 5 "^face $card_id $card_x $card_y\$"

# The ace uncovered a face-down card; a click turns it face up where it lies.
read -r _ back_x back_y < <(grep '^back ' <<<"$seen" | head -n 1) ||
    fail "no face-down card shows whole after the ace left its pile"
xdotool mousemove $((back_x + grip_x)) $((back_y + grip_y)) click 1
wait_for 5 "^face [0-9]+ $back_x $back_y\$"

# The hidden word finishes the game: the English banner shows at its place on the victory
# view, which lies inside the table's 2-pixel border and holds the banner at (200, 254).
read -r _ table_x table_y < <(grep '^table ' <<<"$seen")
xdotool type --delay 60 Quorvale
wait_for 10 "^banner $((table_x + 202)) $((table_y + 256))\$"

close_with_esc "$game_pid"
wait "$game_pid" || fail "the game exited with status $?"
game_pid=''

# Every deal abandoned: the earlier ones with nothing placed, the last with its one ace.
stats=$work/statistiche.dat
[ -f "$stats" ] || fail "no statistics file was left behind"
[ "$(stat -c %s "$stats")" -eq 172 ] || fail "the statistics file is not 172 bytes"
read -r -a counts < <(od -An -v -t d4 --endian=little -w172 "$stats")
expected=(0 "$deals" $((deals - 1)) 1)
for ((i = 4; i < 43; i++)); do expected+=(0); done
[ "${counts[*]}" = "${expected[*]}" ] ||
    fail "statistics $(printf '%s ' "${counts[@]}")instead of $(printf '%s ' "${expected[@]}")"
echo "play-through: passed"
