#!/usr/bin/env bash
# Builds the fuzz targets (chart and replay loaders, save slot, manifest
# reader, atlas readers drawn through the engine) with clang (libFuzzer,
# AddressSanitizer, UndefinedBehaviorSanitizer with float-to-int conversions
# checked) and runs each for a bounded time, FUZZ_JOBS of them at once.
# Skipped when clang is not there.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${FUZZ_SECONDS:-15}"
jobs="${FUZZ_JOBS:-4}"
# std::source_location needs clang 15 or later.
compiler=""
for candidate in clang++-16 clang++-15; do
  if command -v "$candidate" >/dev/null 2>&1; then
    compiler="$candidate"
    break
  fi
done
if [ -z "$compiler" ]; then
  echo "fuzz: no clang 15 or later, skipped"
  exit 0
fi
cmake -S fuzz -B build-fuzz -DCMAKE_CXX_COMPILER="$compiler" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-fuzz -j"$jobs" >/dev/null

targets=(chart:ChartLoaderFuzz replay:ReplayLoaderFuzz save:SaveSlotFuzz manifest:ManifestFuzz
  atlas:AtlasFuzz)

# Runs one target; its exit status is the fuzzer's.
fuzz_one() {
  local kind="${1%%:*}" name="${1#*:}"
  local work="build-fuzz/corpus-$kind"
  mkdir -p "$work"
  # Charts and atlases of several kilobytes, so deep nesting and long lists
  # are reached.
  local max_len=4096
  case "$kind" in chart | atlas) max_len=16384 ;; esac
  "build-fuzz/$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -max_len="$max_len" -artifact_prefix="build-fuzz/$name-" "$work" "fuzz/corpus/$kind" \
    >"build-fuzz/$name.log" 2>&1
}

declare -A status
declare -A running
for target in "${targets[@]}"; do
  fuzz_one "$target" &
  running[$!]="$target"
  # At most $jobs at once: wait for one to end before starting another.
  while [ "${#running[@]}" -ge "$jobs" ]; do
    rc=0
    wait -n -p ended "${!running[@]}" || rc=$?
    status[${running[$ended]}]=$rc
    unset "running[$ended]"
  done
done
for pid in "${!running[@]}"; do
  rc=0
  wait "$pid" || rc=$?
  status[${running[$pid]}]=$rc
done

failed=0
for target in "${targets[@]}"; do
  name="${target#*:}"
  log="build-fuzz/$name.log"
  if [ "${status[$target]}" -ne 0 ]; then
    tail -n 60 "$log"
    echo "fuzz: $name failed (log: $log)"
    failed=1
  else
    echo "fuzz: $name ran ${seconds}s: $(grep -o 'Done [0-9]* runs' "$log" | tail -n 1)"
  fi
done
exit "$failed"
