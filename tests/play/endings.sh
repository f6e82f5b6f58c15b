#!/usr/bin/env bash
# Ends the real program in the ways that a player, a terminal or the system can end it besides the close button (and
# SIGTERM, which window.sh sends), each on a fresh profile after a few seconds of play, and checks that each ending
# keeps that play: hang-up (the terminal that started it closed), quit, interrupt, a display server that ends, and one
# that ends just as the game was told to quit, while it closes its window.
# Run where there is no sound card, it also checks that only the game tells of that.
# usage: endings.sh BUILD_FOLDER
set -euo pipefail

build=$(cd "$1" && pwd)
work=$(mktemp -d)
game= server=
trap 'for pid in $game $server; do kill -KILL "$pid" 2>/dev/null || true; done; rm -rf "$work"' EXIT
fail() { echo "FAILED: $1"; cat "$work/log"; exit 1; }
cd /
unset SDL_VIDEODRIVER WAYLAND_DISPLAY
# As in window.sh: the X, GL and bus libraries of a real window leave memory behind under the sanitizers.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"

# start_server: a display server of the script's own, so that one ending can take it away.
start_server() {
    : >"$work/display"
    Xvfb -displayfd 3 -screen 0 800x800x24 3>"$work/display" 2>/dev/null &
    server=$!
    for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
    [ -s "$work/display" ] || fail "no display server started"
    export DISPLAY=:$(cat "$work/display")
}

# saved KEY: the value of the key in the save, as the next run reads it.
saved() {
    rm -rf "$work/copy"
    cp -r "$work/profile" "$work/copy"
    printf 'wait 0.1\ndump %s\n' "$work/dump.json" |
        SDL_VIDEODRIVER=offscreen "$build/soruna-drive" --profile "$work/copy" - >/dev/null 2>&1
    sed -n "s/^ *\"$1\": \"\{0,1\}\([^\",]*\).*/\1/p" "$work/dump.json"
}

for ending in HUP QUIT INT display closing; do
    start_server
    rm -rf "$work/profile"
    "$build/soruna" --profile "$work/profile" --size 375x667 2>"$work/log" &
    game=$!
    timeout 120 xdotool search --sync --onlyvisible --name '^Soruna$' >/dev/null || fail "$ending: no window"
    sleep 5
    [ ! -e "$work/profile/save.db" ] || fail "$ending: it had saved before it was ended, so this shows nothing"

    case $ending in
        display) kill "$server" ;;
        closing) kill -TERM "$game" && kill "$server" ;;
        *) kill -"$ending" "$game" ;;
    esac
    for _ in $(seq 100); do kill -0 "$game" 2>/dev/null || break; sleep 0.1; done
    kill -0 "$game" 2>/dev/null && fail "$ending: it was still running 10 s later"
    wait "$game" || fail "$ending: it ended with status $?"
    game=
    kill "$server" 2>/dev/null || true
    wait "$server" 2>/dev/null || true
    server=

    grep -q '^error: ' "$work/log" && fail "$ending: it logged an error"
    # Without a sound card the game says so in one line; the sound libraries must not add lines of their own.
    grep -qE '^(ALSA|AL) lib' "$work/log" && fail "$ending: the sound libraries wrote to the console"
    played=$(saved PRM_FLT_PLAYTIME)
    awk -v seconds="${played:-0}" 'BEGIN { exit !(seconds >= 1) }' || fail "$ending: the save holds ${played:-no} play"
    [ -n "$(saved PRM_DATE_LASTSHUTDOWN)" ] || fail "$ending: the save holds no time of the ending"
done
echo "Each ending kept the play."
