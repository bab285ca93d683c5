#!/usr/bin/env bash
# Runs every test program of a build folder as one process: once in
# definition order and once shuffled for each seed of SHUFFLE_SEEDS (five
# fixed seeds by default, so a run can be repeated exactly), plus
# SHUFFLE_RUNS more orders (default 0) with random seeds. Each shuffled run
# prints its seed, so a failing order can be replayed with
#   <program> --gtest_shuffle --gtest_random_seed=<seed>
# The runs go side by side, at most SUITE_JOBS at once (default: the number
# of cores), the longest program first; logs go to <build>/suite-logs/.
# SUITE_PRELOAD names libraries the test programs (and nothing else) get
# preloaded.
#
#   scripts/run-suites.sh build                        # the normal tree
#   SHUFFLE_SEEDS=4242 scripts/run-suites.sh build     # one shuffled order
#   scripts/run-suites.sh build-sanitize               # the sanitizer tree
set -uo pipefail
build="${1:?usage: run-suites.sh <build folder>}"
read -r -a seeds <<<"${SHUFFLE_SEEDS:-4242 101 2024 31337 54847}"
runs="${SHUFFLE_RUNS:-0}"
jobs="${SUITE_JOBS:-$(nproc)}"
suites=(game_tests engine_tests tools_tests)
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

status=0
running=0
for suite in "${suites[@]}"; do
  if [ ! -x "$build/bin/$suite" ]; then
    echo "$suite: $build/bin/$suite is missing"
    exit 1
  fi
  orders=("definition" "${seeds[@]}")
  for ((i = 0; i < runs; i++)); do
    # gtest takes seeds from 1 to 99999.
    orders+=("$(((RANDOM * 32768 + RANDOM) % 99999 + 1))")
  done
  for order in "${orders[@]}"; do
    if ((running >= jobs)); then
      wait -n || status=1
      ((running--))
    fi
    if [ "$order" = "definition" ]; then
      echo "$suite: whole, in definition order"
    else
      echo "$suite: whole, shuffled with --gtest_random_seed=$order"
    fi
    run_order "$suite" "$order" &
    ((running++))
  done
done
while ((running > 0)); do
  wait -n || status=1
  ((running--))
done
exit "$status"
