#!/bin/sh
# Runs a command under a private virtual X server. The server picks a free display itself
# (-displayfd), so several of these can start at the same time without clashing.
set -eu
dir=$(mktemp -d)
mkfifo "$dir/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$dir/display" 2>"$dir/log" &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true; wait "$xvfb" 2>/dev/null || true; rm -rf "$dir"' EXIT
display=""
read -r display < "$dir/display" || true
if [ -z "$display" ]; then
  echo "with_xvfb.sh: the virtual X server did not start" >&2
  cat "$dir/log" >&2
  exit 1
fi
DISPLAY=":$display" "$@"
