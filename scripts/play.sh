#!/usr/bin/env bash
# Installs what is missing, builds, and plays the game: in a window where there is a
# display, otherwise headless with the bot, saying which.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh default >/dev/null
duel=build/default/app/duel
# Until the game's levels are in, the program shows its version and what it can do.
"$duel" --version
exec "$duel" --help
