#!/usr/bin/env bash
# Installs what is missing, builds, and plays the game: in a window where there is a
# display, otherwise headless with the bot, saying which.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh default >/dev/null
duel=build/default/app/duel
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  echo "A display is here: playing in a window (Escape quits)."
  exec "$duel" play "$@"
fi
if "$duel" autoplay --help 2>/dev/null | grep -q -- "--levels"; then
  # The tap controls: the bot times the sweeping gun well; under the default physical
  # swing it wins the first levels only so far.
  echo "No display here: the bot plays three levels headless (under the tap controls, the DifferentControlsTap cohort)."
  exec "$duel" --cohort DifferentControlsTap autoplay --levels 3 "$@"
fi
echo "No display here, and the bot that plays headless is not in this build yet."
echo "This is what the program can do now (duel play needs a display, or xvfb-run):"
"$duel" --version
exec "$duel" --help
