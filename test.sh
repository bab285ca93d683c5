#!/usr/bin/env bash
# Installs what is needed, builds everything and runs every test: each test
# in its own process, then each test program whole, in definition order and
# shuffled, so state one test leaves behind cannot reach the next, and each
# test program again under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
# The engine's lower folders keep to their layers.
./scripts/check-engine-includes.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)"
# The test programs built with the sanitizers in a second tree
# (build-sanitize). Their runs (whole and shuffled; any report fails) keep a
# few cores busy for minutes, so they go on beside the steps below, in a
# process group of their own, and are waited for at the end.
./scripts/sanitize.sh build
sanitize_log=build-sanitize/sanitize-run.log
setsid ./scripts/sanitize.sh run >"$sanitize_log" 2>&1 &
sanitized=$!
trap 'kill -- "-$sanitized" 2>/dev/null || true' EXIT
# The loaders, the save slot and the atlases under libFuzzer, for a bounded
# time each.
./scripts/fuzz.sh
# Window tests open a real OpenGL window on a virtual display.
screen="-screen 0 1280x720x24"
xvfb-run -a -s "$screen" ctest --test-dir build --output-on-failure -j"$(nproc)"
xvfb-run -a -s "$screen" ./scripts/run-suites.sh build
echo "Under the sanitizers:"
if ! wait "$sanitized"; then
  cat "$sanitize_log"
  echo "the sanitized runs failed (log: $sanitize_log)"
  exit 1
fi
trap - EXIT
grep -E '^[a-z_]+: ' "$sanitize_log"
