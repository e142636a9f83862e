#!/usr/bin/env bash
# Starts the installed game from its desktop entry as a desktop does (`gio launch`) on a
# private X server, for each case of the table below: the game must always start, in its data
# folder when that can be made, else in the home folder when it can be written, else in the
# folder the desktop started it in, and leave its statistics file there when closed with Esc.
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

# Launches the entry as `user` (a uid; root when empty) from the folder `from`, with the home
# folder `home` and XDG_DATA_HOME `data_home` ("-" for unset), and checks the game ran in,
# and left its statistics in, `expected`.
check_menu_start() {
    local name=$1 user=$2 from=$3 home=$4 data_home=$5 expected=$6
    echo "menu-start: $name"
    find_game >/dev/null && fail "$name: a game from this installation already runs"
    local as=()
    [ -n "$user" ] && as=(setpriv --reuid="$user" --regid="$user" --clear-groups)
    (
        cd "$from"
        if [ "$home" = - ]; then unset HOME; else export HOME=$home; fi
        if [ "$data_home" = - ]; then unset XDG_DATA_HOME; else export XDG_DATA_HOME=$data_home; fi
        "${as[@]}" gio launch "$entry"
    ) || fail "$name: gio could not launch the desktop entry"

    game_pid=''
    for _ in $(seq 100); do
        game_pid=$(find_game) && break
        sleep 0.1
    done
    [ -n "$game_pid" ] || fail "$name: the game did not start within 10 s"
    wait_for_window "$game_pid"

    [ "$(readlink "/proc/$game_pid/cwd")" = "$expected" ] ||
        fail "$name: the game runs in $(readlink "/proc/$game_pid/cwd"), not in $expected"

    # Esc closes the game, which writes its statistics on the way out.
    close_with_esc "$game_pid"
    game_pid=''

    [ "$(stat -c %s "$expected/statistiche.dat" 2>/dev/null)" = 172 ] ||
        fail "$name: no 172-byte statistics file in $expected"
    echo "menu-start: the game ran in $expected and left its statistics there"
}

# The folders every case starts from: a home folder, and the folder the desktop runs in.
nobody=65534
mkdir -p "$work/home" "$work/desktop" "$work/ro-home" "$work/file-home/.local/share" \
    "$work/link-home/.local/share" "$work/nobody-desktop"
touch "$work/file-home/.local/share/veltano-ombrizo"
ln -s "$work/nowhere" "$work/link-home/.local/share/veltano-ombrizo"
chown "$nobody" "$work/nobody-desktop"
chmod 555 "$work/ro-home"
chmod 755 "$work"

# name | user | started from | HOME | XDG_DATA_HOME | the game's folder
while IFS='|' read -r name user from home data_home expected; do
    check_menu_start "$name" "$user" "$from" "$home" "$data_home" "$expected"
done <<CASES
XDG_DATA_HOME unset||$work/desktop|$work/home|-|$work/home/.local/share/veltano-ombrizo
XDG_DATA_HOME set, with a blank||$work/desktop|$work/home|$work/my data|$work/my data/veltano-ombrizo
XDG_DATA_HOME relative, ignored||$work/desktop|$work/home|my data|$work/home/.local/share/veltano-ombrizo
XDG_DATA_HOME beginning with -, ignored||$work/desktop|$work/home|-p|$work/home/.local/share/veltano-ombrizo
data folder is a file||$work/desktop|$work/file-home|-|$work/file-home
data folder is a dangling link||$work/desktop|$work/link-home|-|$work/link-home
HOME unset||$work/desktop|-|-|$work/desktop
HOME empty||$work/desktop||-|$work/desktop
HOME read-only|$nobody|$work/nobody-desktop|$work/ro-home|-|$work/nobody-desktop
CASES
[ -e "$work/my data/veltano-ombrizo" ] || fail "the data folder with a blank was not kept"
[ -e "$work/desktop/my data" ] && fail "a relative XDG_DATA_HOME made a folder"
echo "menu-start: passed"
