# Shared by the end-to-end scripts, sourced: a scratch folder `work`, a private X server for
# the game and a wait for its window; the game's process id goes in `game_pid`, and whatever
# the script leaves running is ended when it exits. The caller provides `fail`.

work=$(mktemp -d)
xvfb_pid='' game_pid=''

cleanup() {
    [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
trap "exit 1" TERM INT

# Starts Xvfb on the first free display and points DISPLAY at it.
start_private_display() {
    local display=90
    while [ -e "/tmp/.X$display-lock" ] || [ -e "/tmp/.X11-unix/X$display" ]; do
        display=$((display + 1))
    done
    Xvfb ":$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
    xvfb_pid=$!
    export DISPLAY=":$display"
    unset QT_QPA_PLATFORM
    # Qt wants a private runtime folder; without one it warns at every start.
    export XDG_RUNTIME_DIR=$work/runtime
    mkdir -m 700 "$XDG_RUNTIME_DIR"
    for _ in $(seq 100); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done
}

# Prints the id of the first visible window of process `pid` once it shows, within 10 s.
wait_for_window() {
    local pid=$1 window=''
    for _ in $(seq 100); do
        window=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -n 1) || true
        [ -n "$window" ] && break
        kill -0 "$pid" 2>/dev/null || fail "the game ended before it showed its window"
        sleep 0.1
    done
    [ -n "$window" ] || fail "no window within 10 s"
    echo "$window"
}
