#!/usr/bin/env bash
# What a blind player hears: the game played by keys under the real Orca, whose speech goes
# through speech-dispatcher to a generic output module that writes each text it would speak
# to a file; all in a private D-Bus session with the accessibility bus, on a private X server.
# A player (orca-player.py) plays a fixed deal to its win by keys and checks Orca's words for
# the start, the deal, a pick-up, a drop, a refused drop, a put-back, a turn, the hint and the
# win, and that nothing spoken names a face-down card.
#
#   orca-speech.sh PROGRAM
set -euo pipefail

# Deal 3 can be won; its first pile's top card (the four of swords) is no ace.
readonly Deal=3

program=$(readlink -f "$1")
here=$(dirname "$(readlink -f "$0")")

source "$here/private-x.sh"
# The session's own folders, set before the session bus starts so that every service started
# on it (the accessibility bus, speech-dispatcher) uses them rather than the user's.
if [ -z "${VO_PRIVATE_SESSION:-}" ]; then
    export VO_PRIVATE_SESSION=1 HOME=$work/home XDG_CONFIG_HOME=$work/config
    export XDG_RUNTIME_DIR=$work/runtime XDG_CACHE_HOME=$work/cache XDG_DATA_HOME=$work/data
    mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME" "$XDG_DATA_HOME"
    mkdir -m 700 "$XDG_RUNTIME_DIR"
    # The folder is the outer script's: this one must not remove it on its way out.
    trap - EXIT
    status=0
    dbus-run-session -- "$0" "$@" || status=$?
    rm -rf "$work"
    exit "$status"
fi

orca_pid='' speech_pid=''
cleanup_speech() {
    if [ -n "$orca_pid" ]; then kill "$orca_pid" 2>/dev/null || true; fi
    if [ -n "$speech_pid" ]; then kill "$speech_pid" 2>/dev/null || true; fi
    cleanup
}
trap cleanup_speech EXIT

# private-x.sh makes its own runtime folder: keep the session's.
runtime=$XDG_RUNTIME_DIR
start_private_x
rmdir "$XDG_RUNTIME_DIR" && export XDG_RUNTIME_DIR=$runtime

# speech-dispatcher with one output module, which appends each text to `spoken`, one a line,
# and plays no sound.
spoken=$work/spoken.txt
: >"$spoken"
speech_config=$XDG_CONFIG_HOME/speech-dispatcher
mkdir -p "$speech_config/modules"
cat >"$speech_config/speechd.conf" <<CONF
AudioOutputMethod "alsa"
AudioALSADevice "null"
AddModule "file" "sd_generic" "file.conf"
DefaultModule file
LanguageDefaultModule "en" "file"
CONF
cat >"$speech_config/modules/file.conf" <<CONF
GenericExecuteSynth "printf '%s\\\\n' \'\$DATA\' >> $spoken"
AddVoice "en" "MALE1" "file"
CONF
speech-dispatcher --run-single --timeout 0 --config-dir "$speech_config" \
    --log-dir "$work" >"$work/speech-dispatcher.log" 2>&1 &
speech_pid=$!
for _ in $(seq 100); do
    [ -S "$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock" ] && break
    sleep 0.1
done
[ -S "$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock" ] || fail "speech-dispatcher did not start"

export QT_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
bus_address=$(dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus \
    org.a11y.Bus.GetAddress 2>&1) || fail "no accessibility bus: $bus_address"

orca --replace --user-prefs "$work/orca" --debug-file="$work/orca-debug.txt" \
    >"$work/orca.log" 2>&1 &
orca_pid=$!
for _ in $(seq 300); do
    grep -q "Screen reader on" "$spoken" && break
    kill -0 "$orca_pid" 2>/dev/null || fail "Orca ended: $(tail -5 "$work/orca.log")"
    sleep 0.1
done
grep -q "Screen reader on" "$spoken" || fail "Orca said nothing within 30 s"

"$program" --solve "$Deal" --json >"$work/deal.json" || fail "--solve $Deal failed"
# The game's log (Qt's notes on the key events it hands to Orca) stays in the scratch folder.
(cd "$work" && exec "$program" --deal "$Deal" >"$work/game.log" 2>&1) &
game_pid=$!
wait_for_window "$game_pid"

status=0
/usr/bin/python3 "$here/orca-player.py" "$spoken" "$work/deal.json" || status=$?
if [ "$status" -ne 0 ]; then
    echo "--- what Orca said:" >&2
    cat "$spoken" >&2
    fail "the player failed (status $status)"
fi
close_with_esc "$game_pid"
game_pid=''
echo "orca-speech: passed"
