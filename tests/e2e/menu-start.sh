#!/usr/bin/env bash
# Starts the installed game from its desktop entry as a desktop does (`gio launch`, from the
# home folder) on a private X server, once with XDG_DATA_HOME unset and once with it set to
# a folder whose name has a blank. Each time the game must run in its data folder, made for
# it, close with Esc and leave its statistics file there and none elsewhere in the home folder.
#
#   menu-start.sh PREFIX
set -euo pipefail

prefix=$(readlink -f "$1")
source "$(dirname "$0")/private-x.sh"
entry=$prefix/share/applications/veltano-ombrizo.desktop
program=$prefix/bin/veltano-ombrizo
start_private_x

# The process that runs the installed program: gio starts it, so it is not our child.
find_game() {
    local exe
    for exe in /proc/[0-9]*/exe; do
        if [ "$(readlink "$exe" 2>/dev/null)" = "$program" ]; then
            basename "$(dirname "$exe")"
            return 0
        fi
    done
    return 1
}

# Launches the entry with the home folder `home` and XDG_DATA_HOME `data_home` (unset when
# empty), and checks the game ran in, and left its statistics in, `expected`.
check_menu_start() {
    local name=$1 home=$2 data_home=$3 expected=$4
    echo "menu-start: $name"
    mkdir -p "$home"
    find_game >/dev/null && fail "$name: a game from this installation already runs"
    (
        cd "$home"
        export HOME=$home
        if [ -n "$data_home" ]; then export XDG_DATA_HOME=$data_home; else unset XDG_DATA_HOME; fi
        gio launch "$entry"
    ) || fail "$name: gio could not launch the desktop entry"

    game_pid=''
    for _ in $(seq 100); do
        game_pid=$(find_game) && break
        sleep 0.1
    done
    [ -n "$game_pid" ] || fail "$name: the game did not start within 10 s"
    wait_for_window "$game_pid"

    [ -d "$expected" ] || fail "$name: the data folder $expected was not made"
    [ "$(readlink "/proc/$game_pid/cwd")" = "$expected" ] ||
        fail "$name: the game runs in $(readlink "/proc/$game_pid/cwd"), not in $expected"

    # Esc closes the game, which writes its statistics on the way out.
    close_with_esc "$game_pid"
    game_pid=''

    [ "$(stat -c %s "$expected/statistiche.dat" 2>/dev/null)" = 172 ] ||
        fail "$name: no 172-byte statistics file in the data folder"
    local left
    left=$(find "$home" -name statistiche.dat ! -path "$expected/statistiche.dat")
    [ -z "$left" ] || fail "$name: statistics files beside the data folder's: $left"
    echo "menu-start: the game ran in $expected and left its statistics there"
}

check_menu_start "XDG_DATA_HOME unset" "$work/home1" "" "$work/home1/.local/share/veltano-ombrizo"
check_menu_start "XDG_DATA_HOME set" "$work/home2" "$work/my data" "$work/my data/veltano-ombrizo"
[ -e "$work/home2/.local" ] &&
    fail "XDG_DATA_HOME set: a data folder was made under the home folder"
echo "menu-start: passed"
