#!/usr/bin/env bash
# Installs the game, plays the real program into a battle with real mouse events, minimises it, and quits it by
# signal.
# usage: xvfb-run window.sh BUILD_FOLDER
set -euo pipefail

work=$(mktemp -d)
game=
trap '[ -z "$game" ] || kill -KILL "$game" 2>/dev/null; rm -rf "$work"' EXIT
fail() { echo "FAILED: $1"; cat "$work/log"; exit 1; }

cmake --install "$1" --prefix "$work/installed" >/dev/null
cd /
soruna=("$work/installed/bin/soruna" --profile "$work/profile" --size 375x667)
unset SDL_VIDEODRIVER WAYLAND_DISPLAY
# Under the sanitizers: the X, GL and bus libraries of a real window leave memory behind, some of it in libraries
# unloaded before it could be named. The game's own leaks are checked by every other test.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"

env -u DISPLAY "${soruna[@]}" 2>"$work/log" && fail "it ran without a display"
grep -q 'no display' "$work/log" || fail "a missing display was not reported"

SORUNA_VERBOSE=1 "${soruna[@]}" 2>"$work/log" &
game=$!

# click_until X Y NODE: clicks at a point of the reference screen until the game reports that node as pressed.
click_until() {
    for _ in $(seq 240); do
        kill -0 "$game" 2>/dev/null || fail "the game ended early"
        xdotool search --onlyvisible --name '^Soruna$' mousemove --window %1 $(($1 / 2)) $(($2 / 2)) click 1 || true
        sleep 0.5
        if grep -q "Pressed .*/$3\$" "$work/log"; then return; fi
    done
    fail "$3 never took a click"
}

click_until 375 240 Start
click_until 375 240 Mode0
click_until 687 65 PauseButton

# cpu_ticks: the CPU time the game has used so far, in clock ticks.
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$game/stat"; }
# busy_ticks SECONDS: the CPU time the game uses in that long.
busy_ticks() {
    local before
    before=$(cpu_ticks)
    sleep "$1"
    echo $(($(cpu_ticks) - before))
}
# Unmapped, the window counts as minimised. A drawn frame costs the software GL milliseconds, so a game that still
# drew, or that spun, would use far more than a tenth of the time; shown, it uses about all of one core.
window=$(xdotool search --onlyvisible --name '^Soruna$' | head -n 1)
limit=$(($(getconf CLK_TCK) * 4 / 10))
xdotool windowunmap "$window"
sleep 1
hidden=$(busy_ticks 4)
[ "$hidden" -le "$limit" ] || fail "minimised, it used $hidden clock ticks in 4 s"
xdotool windowmap "$window"
sleep 1
[ "$(busy_ticks 4)" -gt "$limit" ] || fail "it did not draw again when restored"

# A second copy says why it stops in a box of its own, and ends when the player closes it.
"${soruna[@]}" 2>"$work/second" &
second=$!
box=
for _ in $(seq 120); do
    # The box names itself in UTF-8 alone, which a search by name passes over.
    for candidate in $(xdotool search --onlyvisible --class '.*' | grep -vx "$window" || true); do
        [ "$(xdotool getwindowname "$candidate")" = Soruna ] && box=$candidate
    done
    [ -n "$box" ] && break
    kill -0 "$second" 2>/dev/null || break
    sleep 0.5
done
[ -n "$box" ] || fail "a second copy showed no message box"
xdotool key --window "$box" Return
wait "$second" && fail "a second copy ran on the same profile"
grep -q 'already running' "$work/second" || fail "a second copy did not say why it stopped"

kill -TERM "$game"
wait "$game" || fail "it quit with status $?"
game=
grep -q '^error: ' "$work/log" && fail "it logged an error"
[ -s "$work/profile/save.db" ] || fail "it did not save when it quit"
echo "Played into a battle, slept while minimised and quit cleanly."
