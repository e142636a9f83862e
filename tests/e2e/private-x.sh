# A private X server for the end-to-end scripts, which source this file. They define
# `fail MESSAGE` (which ends the script) and a scratch folder `work`, and end the server
# (`xvfb_pid`) on their way out.

# Starts Xvfb on the first free display and waits until it answers; Qt is left to pick its
# X platform and gets a private runtime folder, without which it warns at every start.
start_private_x() {
    local display=90
    while [ -e "/tmp/.X$display-lock" ] || [ -e "/tmp/.X11-unix/X$display" ]; do
        display=$((display + 1))
    done
    Xvfb ":$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
    xvfb_pid=$!
    export DISPLAY=":$display"
    unset QT_QPA_PLATFORM
    export XDG_RUNTIME_DIR=$work/runtime
    mkdir -m 700 "$XDG_RUNTIME_DIR"
    for _ in $(seq 100); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done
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
