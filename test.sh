#!/usr/bin/env bash
# Installs what is needed, builds everything and runs every test: each test
# in its own process, then each test program whole, in definition order and
# shuffled, so state one test leaves behind cannot reach the next; last, each
# test program again under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
# The engine's lower folders keep to their layers.
./scripts/check-engine-includes.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)"
# The loaders, the save slot and the atlases under libFuzzer, for a bounded
# time each.
./scripts/fuzz.sh
# Window tests open a real OpenGL window on a virtual display.
screen="-screen 0 1280x720x24"
xvfb-run -a -s "$screen" ctest --test-dir build --output-on-failure -j"$(nproc)"
xvfb-run -a -s "$screen" ./scripts/run-suites.sh build
# The test programs built with the sanitizers (second tree, build-sanitize),
# each run whole in definition order and shuffled; any report fails.
./scripts/sanitize.sh
