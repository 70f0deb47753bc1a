#!/usr/bin/env bash
# The CPU a screen that nobody touches costs in a real window. For each screen named, on each
# display size, with each game binary: starts a private virtual X server of that size, opens the
# game in a fresh data folder on that screen (the game's --open), leaves it alone to settle,
# then reads the process's CPU time (user + system, from /proc, every thread counted) over the
# next seconds. Prints each run (with the process's peak resident memory), then the median of
# the rounds as the share of one core.
#
#   scripts/measure-idle-cpu.sh [--bin PATH]... [--size phone|desktop|WxH]... [--rounds N]
#                               [--seconds S] [--settle S] [--lang CODE] [SCREEN...]
#
# SCREEN: level   an untouched level (level 21)
#         level1  level 1 of a new player, with the tutorial hand
#         home    the home screen
#         chooser the first-run language chooser over the home screen
#         pause   the pause dialog over level 21
# Default: all five. Sizes: phone = a 1080 x 1920 display (the game's window fills it),
# desktop = a 1920 x 1080 display (the game opens its phone-shaped window on it); default both.
# Several --bin (default: build/bin/wordfarer of this checkout) run in turn, screen by screen,
# so that their figures come from the same minutes. WF_RENDERER passes through to the game
# (software or accelerated: see README). Needs Xvfb.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
bins=() sizes=() screens=()
rounds=1 seconds=10 settle=${WF_IDLE_SETTLE:-4} lang=en
while (($#)); do
  case "$1" in
    --bin) bins+=("$2"); shift 2 ;;
    --size) sizes+=("$2"); shift 2 ;;
    --rounds) rounds=$2; shift 2 ;;
    --seconds) seconds=$2; shift 2 ;;
    --settle) settle=$2; shift 2 ;;
    --lang) lang=$2; shift 2 ;;
    -h|--help) sed -n '2,20p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    level|level1|home|chooser|pause) screens+=("$1"); shift ;;
    *) echo "measure-idle-cpu: unknown argument '$1' (see --help)" >&2; exit 2 ;;
  esac
done
((${#bins[@]})) || bins=("$here/build/bin/wordfarer")
((${#sizes[@]})) || sizes=(phone desktop)
((${#screens[@]})) || screens=(level level1 home chooser pause)
command -v Xvfb >/dev/null || { echo "measure-idle-cpu: Xvfb is not installed" >&2; exit 1; }
for b in "${bins[@]}"; do [[ -x $b ]] || { echo "measure-idle-cpu: no game binary at $b" >&2; exit 1; }; done

open_of() {
  case "$1" in
    level) echo level:21 ;;
    level1) echo level:1 ;;
    pause) echo pause:21 ;;
    *) echo "$1" ;;
  esac
}
display_of() {
  case "$1" in
    phone) echo 1080x1920 ;;
    desktop) echo 1920x1080 ;;
    *x*) echo "$1" ;;
    *) echo "measure-idle-cpu: a size is phone, desktop or WxH, not '$1'" >&2; exit 2 ;;
  esac
}

work=$(mktemp -d)
xvfb="" game=""
stop_all() {
  [[ -n $game ]] && kill "$game" 2>/dev/null && wait "$game" 2>/dev/null || true
  [[ -n $xvfb ]] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null || true
  game="" xvfb=""
}
trap 'stop_all; rm -rf "$work"' EXIT
hz=$(getconf CLK_TCK)
results=$work/results
: >"$results"

# One measurement: sets pct, window, renderer and peak (the process's peak resident MB).
measure() {
  local bin=$1 screen=$2 display=$3 run=$work/run
  rm -rf "$run"
  mkdir -p "$run"
  mkfifo "$run/display"
  Xvfb -displayfd 3 -screen 0 "${display}x24" -nolisten tcp 3>"$run/display" 2>"$run/xvfb.log" &
  xvfb=$!
  local num=""
  read -r num <"$run/display" || true
  [[ -n $num ]] || { echo "measure-idle-cpu: the virtual X server did not start" >&2; exit 1; }
  # A closed port as the server: nothing waits on the network.
  DISPLAY=":$num" SDL_AUDIODRIVER=dummy "$bin" --data-dir "$run/data" --lang "$lang" \
    --server http://127.0.0.1:9 --open "$(open_of "$screen")" 2>"$run/game.log" &
  game=$!
  sleep "$settle"
  kill -0 "$game" 2>/dev/null || { echo "measure-idle-cpu: the game ended early" >&2; cat "$run/game.log" >&2; exit 1; }
  grep -q -- "--open: the screen is up" "$run/game.log" ||
    { echo "measure-idle-cpu: $screen did not open within ${settle} s" >&2; cat "$run/game.log" >&2; exit 1; }
  local t0 t1
  t0=$(awk '{print $14 + $15}' "/proc/$game/stat")
  sleep "$seconds"
  t1=$(awk '{print $14 + $15}' "/proc/$game/stat")
  peak=$(awk '/^VmHWM:/ { printf "%.1f", $2 / 1024 }' "/proc/$game/status")
  window=$(sed -n 's/.*render: window \([0-9]*x[0-9]*\) on \([^ ]*\).*/\1/p' "$run/game.log" | head -n1)
  renderer=$(sed -n 's/.*render: window \([0-9]*x[0-9]*\) on \([^ ]*\).*/\2/p' "$run/game.log" | head -n1)
  stop_all
  window=${window:-?} renderer=${renderer:-?}
  pct=$(awk -v a="$t0" -v b="$t1" -v hz="$hz" -v s="$seconds" 'BEGIN { printf "%.1f", 100 * (b - a) / hz / s }')
}

for ((round = 1; round <= rounds; ++round)); do
  for screen in "${screens[@]}"; do
    for size in "${sizes[@]}"; do
      display=$(display_of "$size")
      for i in "${!bins[@]}"; do
        measure "${bins[$i]}" "$screen" "$display"
        printf 'round %d  %-8s %-9s %-10s bin %d (%s): %5.1f %% of one core, peak %s MB\n' \
          "$round" "$screen" "$size" "$window" "$i" "$renderer" "$pct" "$peak"
        echo "$screen $size $i $pct $window $renderer $peak" >>"$results"
      done
    done
  done
done

echo
echo "median of $rounds round(s), ${seconds} s each, share of one core:"
for screen in "${screens[@]}"; do
  for size in "${sizes[@]}"; do
    line=$(printf '%-8s %-9s' "$screen" "$size")
    for i in "${!bins[@]}"; do
      m=$(awk -v s="$screen" -v z="$size" -v b="$i" '$1 == s && $2 == z && $3 == b { print $4 }' "$results" |
        sort -n | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else printf "%.1f", (v[NR / 2] + v[NR / 2 + 1]) / 2 }')
      w=$(awk -v s="$screen" -v z="$size" -v b="$i" '$1 == s && $2 == z && $3 == b { print $5 " " $6 ", peak " $7 " MB"; exit }' "$results")
      line+=$(printf '  bin %d: %5.1f %% (%s)' "$i" "$m" "$w")
    done
    echo "$line"
  done
done
