#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test once: the content builder's tests in
# the Release build (which generates the content), all the others under AddressSanitizer and
# UndefinedBehaviorSanitizer. Ends with CTest's summary line of the Release run.
# (`scripts/build.sh release` on its own builds every test in build/ again.)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
WF_TEST_DIRS='^levelgen' scripts/build.sh release
scripts/build.sh asan
jobs=${WF_JOBS:-$(nproc)}
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
echo "== tests under AddressSanitizer and UBSan (build-asan) =="
asan_rc=0
(cd build-asan && ctest --output-on-failure -j "$jobs" --timeout 600) || asan_rc=$?
echo "== tests of the content builder in the Release build (build) =="
release_rc=0
(cd build && ctest --output-on-failure -j "$jobs" --timeout 600) || release_rc=$?
if ((asan_rc != 0)); then
  echo "the sanitizer run failed (see above)" >&2
fi
# CTest's own summary line of the Release run stays the last line that counts.
exit $((asan_rc != 0 || release_rc != 0))
