#!/usr/bin/env bash
# The sanitizer pass: the whole-game tests (the level flow and the bot's short runs
# under every cohort) and the fault suites (broken assets, damaged saves, the kill
# trial) built with AddressSanitizer, UndefinedBehaviorSanitizer and leak checking
# (the `asan` preset), and run. Only their targets are built, so that
# the pass stays short on a small machine.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake --preset asan >/dev/null
cmake --build --preset asan -j "$(nproc)" --target test_game_flow test_game_bot \
  test_game_session_faults test_game_session_saves
ctest --preset asan -j "$(nproc)" -L "wholegame|faults"
