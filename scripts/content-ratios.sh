#!/bin/sh
# The side-by-side pairs of content_bench as ratios, for each run and over the runs: the fast
# extra-word search against the literal one (GetLevelAt, English 7 and 9 letters, Arabic 7 and
# 8), and ReadGameData against the bare parse of the same bytes. Medians of 5 repetitions.
#
#   scripts/content-ratios.sh [rounds] [content_bench ...]
#
# Defaults: 3 rounds of build/bin/content_bench. Several binaries (say, before and after a
# change) run in turn, round after round, so that they meet nearly the same moment of the
# machine: its cache is shared with other machines, and the literal search's time moves with it
# (2.5 times between two hours was seen), far more than the fast search's. Only figures from
# the same round compare. WF_BENCH_CORE: the core to run on (default: the last one).
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
rounds=${1:-3}
[ $# -gt 0 ] && shift
[ $# -gt 0 ] || set -- "$here/build/bin/content_bench"
core=${WF_BENCH_CORE:-$(($(nproc) - 1))}
export WF_ASSETS=${WF_ASSETS:-$here/build/bin/assets}
filter='BM_(GetLevelAt|GetLevelAtLiteral)/|BM_(ReadGameData|ParseGameData)/'
out=$(mktemp)
trap 'rm -f "$out"' EXIT
round=1
while [ "$round" -le "$rounds" ]; do
  for bin in "$@"; do
    [ -x "$bin" ] || { echo "content-ratios: $bin is not a program" >&2; exit 2; }
    taskset -c "$core" "$bin" --benchmark_filter="$filter" --benchmark_repetitions=5 \
      --benchmark_report_aggregates_only=true 2>/dev/null |
      awk -v round="$round" -v bin="$bin" '$1 ~ /_median$/ {
        name = $1; sub(/_median$/, "", name)
        v = $2; if ($3 == "ms") v *= 1000; else if ($3 == "ns") v /= 1000; else if ($3 == "s") v *= 1e6
        print round, bin, name, v }' >> "$out"
  done
  round=$((round + 1))
done
awk -v order="$*" '
  { t[$1 " " $2 " " $3] = $4; if ($1 > last) last = $1 }
  function pair(r, b, fast, slow, label,   f, s, x, k) {
    f = t[r " " b " " fast]; s = t[r " " b " " slow]
    if (f == "" || s == "" || f == 0) return
    x = s / f; k = b SUBSEP label
    if (!(k in lo) || x < lo[k]) lo[k] = x
    if (!(k in hi) || x > hi[k]) hi[k] = x
    printf "  %-22s %12.2f / %10.2f us = %9.2fx\n", label, s, f, x
  }
  function pairs(r, b) {
    pair(r, b, "BM_GetLevelAt/lang:0/letters:7", "BM_GetLevelAtLiteral/lang:0/letters:7", "en 7 letters")
    pair(r, b, "BM_GetLevelAt/lang:0/letters:9", "BM_GetLevelAtLiteral/lang:0/letters:9", "en 9 letters")
    pair(r, b, "BM_GetLevelAt/lang:1/letters:7", "BM_GetLevelAtLiteral/lang:1/letters:7", "ar 7 letters")
    pair(r, b, "BM_GetLevelAt/lang:1/letters:8", "BM_GetLevelAtLiteral/lang:1/letters:8", "ar 8 letters")
    pair(r, b, "BM_ParseGameData/lang:0", "BM_ReadGameData/lang:0", "en read / bare parse")
    pair(r, b, "BM_ParseGameData/lang:1", "BM_ReadGameData/lang:1", "ar read / bare parse")
  }
  END {
    n = split(order, bins, " ")
    print "literal / fast, and ReadGameData / bare parse (medians):"
    for (r = 1; r <= last; ++r) for (i = 1; i <= n; ++i) { printf "round %d, %s\n", r, bins[i]; pairs(r, bins[i]) }
    print "spread over the rounds (lowest - highest):"
    split("en 7 letters|en 9 letters|ar 7 letters|ar 8 letters|en read / bare parse|ar read / bare parse", labels, "|")
    for (i = 1; i <= n; ++i) {
      print "  " bins[i]
      for (j = 1; j <= 6; ++j) { k = bins[i] SUBSEP labels[j]; if (k in lo) printf "    %-22s %9.2fx - %9.2fx\n", labels[j], lo[k], hi[k] }
    }
  }' "$out"
