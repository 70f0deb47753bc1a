#!/bin/sh
# The CPU an idle level costs in a real window: starts a private virtual X server, opens the
# game on its level, leaves it alone for a few seconds to settle, then reads the process's CPU
# time (user + system, from /proc) over the next 10 s. Prints the share of one core.
#
#   scripts/measure-idle-cpu.sh [path/to/wordfarer] [seconds]
#
# Default binary: build/bin/wordfarer of this checkout. Needs Xvfb.
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
bin=${1:-$here/build/bin/wordfarer}
seconds=${2:-10}
settle=${WF_IDLE_SETTLE:-4}
command -v Xvfb >/dev/null || { echo "measure-idle-cpu: Xvfb is not installed" >&2; exit 1; }
dir=$(mktemp -d)
mkfifo "$dir/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$dir/display" 2>"$dir/xvfb.log" &
xvfb=$!
game=""
cleanup() {
  [ -n "$game" ] && kill "$game" 2>/dev/null || true
  kill "$xvfb" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$dir"
}
trap cleanup EXIT
display=""
read -r display < "$dir/display" || true
[ -n "$display" ] || { echo "measure-idle-cpu: the virtual X server did not start" >&2; exit 1; }
DISPLAY=":$display" SDL_AUDIODRIVER=dummy "$bin" --data-dir "$dir/data" 2>"$dir/game.log" &
game=$!
sleep "$settle"
kill -0 "$game" 2>/dev/null || { echo "measure-idle-cpu: the game ended early" >&2; cat "$dir/game.log" >&2; exit 1; }
ticks() { awk '{print $14 + $15}' "/proc/$game/stat"; }
hz=$(getconf CLK_TCK)
t0=$(ticks)
sleep "$seconds"
t1=$(ticks)
kill "$game"
wait "$game" 2>/dev/null || true
game=""
awk -v a="$t0" -v b="$t1" -v hz="$hz" -v s="$seconds" \
  'BEGIN { cpu = (b - a) / hz; printf "idle level: %.2f s of CPU in %d s = %.1f %% of one core\n", cpu, s, 100 * cpu / s }'
