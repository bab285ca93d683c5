#!/usr/bin/env bash
# Builds the engine, the game and the three test programs in build-sanitize
# with AddressSanitizer (leaks included) and UndefinedBehaviorSanitizer, and
# runs each test program whole; any report fails the run. The benchmarks
# are left out of this tree and the asset generator is not instrumented.
# It takes about as long again as ./test.sh, which therefore leaves it out.
#
#   scripts/sanitize.sh                          # build, then run
#   SANITIZE_SHUFFLE_RUNS=2 scripts/sanitize.sh  # also two shuffled orders
set -euo pipefail
cd "$(dirname "$0")/.."
tree=build-sanitize
cmake -S . -B "$tree" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVEXA_SANITIZE=ON \
  -DVEXA_BUILD_BENCH=OFF >/dev/null
cmake --build "$tree" -j"$(nproc)" --target engine_tests game_tests tools_tests
supp="$PWD/scripts/sanitizers"
# Mesa unloads its software GL driver before the leak check, which then sees
# the driver's own allocations as leaks of an unknown library; loaded from
# the start (after the sanitizer runtime, which must come first) it stays.
driver="$(find /usr/lib -path '*/dri/swrast_dri.so' -print -quit)"
if [ -n "$driver" ]; then
  runtime="$(c++ -print-file-name=libasan.so)"
  export SUITE_PRELOAD="$runtime $driver"
fi
export ASAN_OPTIONS="detect_leaks=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$supp/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
SHUFFLE_RUNS="${SANITIZE_SHUFFLE_RUNS:-0}" \
  xvfb-run -a -s "-screen 0 1280x720x24" ./scripts/run-suites.sh "$tree"
