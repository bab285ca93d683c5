#!/usr/bin/env bash
# Builds the engine, the game and the three test programs in build-sanitize
# with AddressSanitizer (leaks included) and UndefinedBehaviorSanitizer, and
# runs each test program whole, in definition order and shuffled with the
# seeds of SANITIZE_SEEDS (default one, 4242); any report fails the run.
# The benchmarks are left out of this tree and the asset generator is not
# instrumented.
#
#   scripts/sanitize.sh                               # build, then run
#   scripts/sanitize.sh build                         # build only
#   scripts/sanitize.sh run                           # run what is built
#   SANITIZE_SEEDS="4242 101" scripts/sanitize.sh     # two shuffled orders
set -euo pipefail
cd "$(dirname "$0")/.."
step="${1:-all}"
tree=build-sanitize
if [[ ! "$step" =~ ^(all|build|run)$ ]]; then
  echo "usage: sanitize.sh [build|run]" >&2
  exit 2
fi
if [ "$step" != run ]; then
  cmake -S . -B "$tree" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVEXA_SANITIZE=ON \
    -DVEXA_BUILD_BENCH=OFF >/dev/null
  cmake --build "$tree" -j"$(nproc)" \
    --target engine_tests game_tests tools_tests vexa_keep_libraries_loaded
fi
[ "$step" = build ] && exit 0
supp="$PWD/scripts/sanitizers"
# The sanitizer runtime must come first; the second library keeps what the
# video library and the GL driver load in memory until the leak check.
runtime="$(c++ -print-file-name=libasan.so)"
export SUITE_PRELOAD="$runtime $PWD/$tree/bin/vexa_keep_libraries_loaded.so"
export ASAN_OPTIONS="detect_leaks=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$supp/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
SHUFFLE_SEEDS="${SANITIZE_SEEDS:-4242}" \
  xvfb-run -a -s "-screen 0 1280x720x24" ./scripts/run-suites.sh "$tree"
