#!/usr/bin/env bash
# Builds the fuzz targets (chart and replay loaders, save slot, manifest
# reader) with clang (libFuzzer, AddressSanitizer, UndefinedBehaviorSanitizer
# with float-to-int conversions checked) and runs each for a bounded time.
# Skipped when clang is not there.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${FUZZ_SECONDS:-20}"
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
cmake --build build-fuzz -j"${FUZZ_JOBS:-4}" >/dev/null
for target in chart:ChartLoaderFuzz replay:ReplayLoaderFuzz save:SaveSlotFuzz \
    manifest:ManifestFuzz; do
  kind="${target%%:*}"
  name="${target#*:}"
  work="build-fuzz/corpus-$kind"
  mkdir -p "$work"
  log="build-fuzz/$name.log"
  # Charts of several kilobytes, so deep nesting and long note lists are reached.
  max_len=4096
  [ "$kind" = chart ] && max_len=16384
  if ! "build-fuzz/$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len="$max_len" \
      -artifact_prefix="build-fuzz/$name-" "$work" "fuzz/corpus/$kind" >"$log" 2>&1; then
    tail -n 60 "$log"
    echo "fuzz: $name failed (log: $log)"
    exit 1
  fi
  echo "fuzz: $name ran ${seconds}s: $(grep -o 'Done [0-9]* runs' "$log" | tail -n 1)"
done
