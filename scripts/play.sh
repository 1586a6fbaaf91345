#!/usr/bin/env bash
# Installs what is missing, builds, and plays the game: in a window where there is a
# display, otherwise headless with the bot, saying which.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh default >/dev/null
duel=build/default/app/duel
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  echo "A display is here: playing in a window."
  exec "$duel" play "$@"
else
  echo "No display here: the bot plays three levels headless."
  exec "$duel" autoplay --levels 3 "$@"
fi
