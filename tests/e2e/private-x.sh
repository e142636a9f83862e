# A private X server for the end-to-end scripts, which source this file: it gives them a
# scratch folder `work`, `fail MESSAGE` (which ends the script; a script may define its own)
# and, on their way out, ends the game (`game_pid`) and the server and removes the folder.

work=$(mktemp -d)
xvfb_pid='' game_pid=''

# The game or the server may have ended already: a kill that finds nothing must not stop the
# cleanup, which errexit would otherwise end there, leaving the server running.
cleanup() {
    if [ -n "$game_pid" ]; then kill -KILL "$game_pid" 2>/dev/null || true; fi
    if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
trap "exit 1" TERM INT

fail() {
    echo "$(basename "$0" .sh): $*" >&2
    exit 1
}

# Starts Xvfb on a display it finds free itself, so that X servers started at the same time
# never take the same one, and waits until it answers; Qt is left to pick its X platform and
# gets a private runtime folder, without which it warns at every start. The server does not
# reset when its last client leaves: a game started as the one before it ends would otherwise
# now and then meet the reset and fail to connect.
start_private_x() {
    local number=$work/display
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$number" >/dev/null 2>&1 &
    xvfb_pid=$!
    # Xvfb writes its display's number once it takes connections.
    for _ in $(seq 300); do
        [ -s "$number" ] && break
        kill -0 "$xvfb_pid" 2>/dev/null || fail "Xvfb did not start"
        sleep 0.1
    done
    [ -s "$number" ] || fail "Xvfb took no connection within 30 s"
    export DISPLAY=":$(head -n 1 "$number")"
    unset QT_QPA_PLATFORM
    export XDG_RUNTIME_DIR=$work/runtime
    mkdir -p -m 700 "$XDG_RUNTIME_DIR"
}

# Waits up to 10 s for the game of process PID to show its window, leaves it in `window`
# and gives it the keyboard: no window manager runs to do that.
wait_for_window() {
    local pid=$1
    window=''
    for _ in $(seq 100); do
        window=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -n 1) || true
        [ -n "$window" ] && break
        kill -0 "$pid" 2>/dev/null || fail "the game ended before it showed its window"
        sleep 0.1
    done
    [ -n "$window" ] || fail "no window within 10 s"
    xdotool windowfocus "$window" 2>/dev/null || true
}

# Presses Esc and waits up to 10 s for the game of process PID to end.
close_with_esc() {
    local pid=$1
    xdotool key Escape
    for _ in $(seq 100); do
        kill -0 "$pid" 2>/dev/null || return 0
        sleep 0.1
    done
    fail "Esc did not close the game"
}

# Waits up to 10 s for the game (`game_pid`) to end and leaves its exit status in `status`;
# STEP names the step in the failure.
wait_for_end() {
    for _ in $(seq 100); do
        kill -0 "$game_pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$game_pid" 2>/dev/null && fail "$1: the game did not end within 10 s"
    status=0
    wait "$game_pid" || status=$?
    game_pid=''
}

# Waits up to 10 s for the game to show a second window besides `window` (a dialog or a
# message box) and leaves it in `box`; STEP names the step in the failure.
wait_for_second_window() {
    box=''
    for _ in $(seq 100); do
        box=$(xdotool search --onlyvisible --pid "$game_pid" 2>/dev/null | grep -vx "$window" |
            head -n 1) || true
        [ -n "$box" ] && return 0
        if ! kill -0 "$game_pid" 2>/dev/null; then
            local status=0
            wait "$game_pid" || status=$?
            game_pid=''
            fail "$1: the game ended (status $status) instead of showing a window"
        fi
        sleep 0.1
    done
    fail "$1: no second window within 10 s"
}

# Presses Return on the message box `box` and waits up to 5 s for it to go; false if it stays.
dismiss_box() {
    xdotool windowfocus "$box" 2>/dev/null || true
    sleep 0.3
    xdotool key Return
    for _ in $(seq 50); do
        xdotool search --onlyvisible --pid "$game_pid" 2>/dev/null | grep -qx "$box" || return 0
        sleep 0.1
    done
    return 1
}
