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
    # -O1 with line tables: the usual sanitizer build, and half the compile time of -O2 -g.
    args=(-DCMAKE_BUILD_TYPE=RelWithDebInfo "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -g1"
          "-DCMAKE_C_FLAGS_RELWITHDEBINFO=-O1 -g1" -DWF_SANITIZE=ON -DWF_BUILD_BENCH=OFF
          "-DWF_PREBUILT_CONTENT=$PWD/build/content-out") ;;
  fuzz)
    dir=build-fuzz
    args=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DWF_FUZZ=ON -DWF_BUILD_BENCH=OFF -DWF_BUILD_TESTS=OFF
          -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++
          "-DWF_PREBUILT_CONTENT=$PWD/build/content-out") ;;
  *) echo "build.sh: unknown build kind '$kind' (release, asan or fuzz)" >&2; exit 2 ;;
esac
# A compiler cache makes rebuilds in a fresh clone cheap; paths are hashed relative to the
# checkout so that clones in other folders share it.
if command -v ccache >/dev/null; then
  args+=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  export CCACHE_BASEDIR=$PWD CCACHE_NOHASHDIR=1
fi
# WF_TEST_DIRS: which folders of tests/ to build (a regular expression on their names; all by
# default). The test command builds only the content builder's tests in build/.
args+=("-DWF_TEST_DIRS=${WF_TEST_DIRS:-.*}")
if [[ ! -f "$dir/build.ninja" ]]; then
  cmake -S . -B "$dir" -G Ninja "${args[@]}"
elif [[ "$(sed -n 's/^WF_TEST_DIRS:STRING=//p' "$dir/CMakeCache.txt")" != "${WF_TEST_DIRS:-.*}" ]]; then
  cmake -S . -B "$dir" "-DWF_TEST_DIRS=${WF_TEST_DIRS:-.*}" >/dev/null
fi
cmake --build "$dir" -j "$jobs"
