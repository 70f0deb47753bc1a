#!/usr/bin/env bash
# Configures (once) and builds one build folder.
#   scripts/build.sh release   -> build/       (Release, the game, tools, tests, benchmarks)
#   scripts/build.sh asan      -> build-asan/  (tests under AddressSanitizer + UBSan)
set -euo pipefail
cd "$(dirname "$0")/.."
kind=${1:-release}
jobs=${WF_JOBS:-$(nproc)}
case "$kind" in
  release)
    dir=build
    args=(-DCMAKE_BUILD_TYPE=Release) ;;
  asan)
    dir=build-asan
    args=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DWF_SANITIZE=ON -DWF_BUILD_BENCH=OFF
          "-DWF_PREBUILT_CONTENT=$PWD/build/content-out") ;;
  fuzz)
    dir=build-fuzz
    args=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DWF_FUZZ=ON -DWF_BUILD_BENCH=OFF -DWF_BUILD_TESTS=OFF
          -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++
          "-DWF_PREBUILT_CONTENT=$PWD/build/content-out") ;;
  *) echo "build.sh: unknown build kind '$kind' (release, asan or fuzz)" >&2; exit 2 ;;
esac
if [[ ! -f "$dir/build.ninja" ]]; then
  cmake -S . -B "$dir" -G Ninja "${args[@]}"
fi
cmake --build "$dir" -j "$jobs"
