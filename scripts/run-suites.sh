#!/usr/bin/env bash
# Runs every test program of a build folder as one process: once in
# definition order, once shuffled with SHUFFLE_SEED (default 4242, so a run
# can be repeated exactly) and SHUFFLE_RUNS more times (default 0) with
# random seeds. Each shuffled run prints its seed, so a failing order can
# be replayed with
#   <program> --gtest_shuffle --gtest_random_seed=<seed>
# All runs go side by side; logs go to <build>/suite-logs/. SUITE_PRELOAD
# names libraries the test programs (and nothing else) get preloaded.
#
#   scripts/run-suites.sh build            # the normal tree
#   scripts/run-suites.sh build-sanitize   # the sanitizer tree
set -uo pipefail
build="${1:?usage: run-suites.sh <build folder>}"
seed="${SHUFFLE_SEED:-4242}"
runs="${SHUFFLE_RUNS:-0}"
suites=(engine_tests game_tests tools_tests)
logs="$build/suite-logs"
mkdir -p "$logs"

# One program in one order ("definition" or a seed).
run_order() {
  local suite="$1" order="$2" exe="$build/bin/$1" log args=(--gtest_brief=1)
  if [ "$order" = "definition" ]; then
    log="$logs/$suite-definition.log"
  else
    args+=(--gtest_shuffle "--gtest_random_seed=$order")
    log="$logs/$suite-seed-$order.log"
  fi
  local preload=()
  [ -n "${SUITE_PRELOAD:-}" ] && preload=("LD_PRELOAD=$SUITE_PRELOAD")
  if ! env "${preload[@]}" "$exe" "${args[@]}" >"$log" 2>&1; then
    tail -n 80 "$log"
    echo "$suite: FAILED in order '$order' (log: $log)"
    if [ "$order" != "definition" ]; then
      echo "$suite: replay with: $exe --gtest_shuffle --gtest_random_seed=$order"
    fi
    return 1
  fi
  echo "$suite: passed in order '$order' ($(grep -oE '[0-9]+ tests? from [0-9]+ test suites? ran' "$log" | tail -n 1))"
}

pids=()
for suite in "${suites[@]}"; do
  if [ ! -x "$build/bin/$suite" ]; then
    echo "$suite: $build/bin/$suite is missing"
    exit 1
  fi
  orders=("definition" "$seed")
  for ((i = 0; i < runs; i++)); do
    # gtest takes seeds from 1 to 99999.
    orders+=("$(((RANDOM * 32768 + RANDOM) % 99999 + 1))")
  done
  for order in "${orders[@]}"; do
    if [ "$order" = "definition" ]; then
      echo "$suite: whole, in definition order"
    else
      echo "$suite: whole, shuffled with --gtest_random_seed=$order"
    fi
    run_order "$suite" "$order" &
    pids+=($!)
  done
done
status=0
for pid in "${pids[@]}"; do
  wait "$pid" || status=1
done
exit "$status"
