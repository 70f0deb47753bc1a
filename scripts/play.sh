#!/usr/bin/env bash
# Installs what is missing, builds the game (Release) and starts it. Flags go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh release
exec build/bin/wordfarer "$@"
