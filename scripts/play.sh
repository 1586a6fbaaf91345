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
  # A fresh save folder each time: the bot plays the first three levels, not the
  # player's own progress.
  saves=$(mktemp -d)
  echo "No display here: the bot plays three levels headless from a fresh save (in $saves), under the default controls (the swinging gun)."
  exec "$duel" --save-dir "$saves" autoplay --levels 3 "$@"
fi
echo "No display here, and the bot that plays headless is not in this build yet."
echo "This is what the program can do now (duel play needs a display, or xvfb-run):"
"$duel" --version
exec "$duel" --help
