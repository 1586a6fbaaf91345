#!/bin/sh
# A screenshot's run leaves the player's saves as they were: a level played to its
# end by `autoplay` first, then a screenshot of another level that buys, wins and
# may be owed a reward; every save file must come out byte for byte the same.
#   screenshot_keeps_saves.sh DUEL SAVE_DIR
set -eu
duel="$1"
saves="$2"
rm -rf "$saves"
"$duel" --save-dir "$saves" autoplay --levels 1 >/dev/null 2>&1
before=$(cd "$saves" && ls -A | sort && cat prefs.json tesselkit.json | cksum)
"$duel" --save-dir "$saves" screenshot --level 2 --frames 1500 --out "$saves.png" >/dev/null 2>&1
after=$(cd "$saves" && ls -A | sort && cat prefs.json tesselkit.json | cksum)
if [ "$before" != "$after" ]; then
    echo "the screenshot changed the saves:"
    echo "before: $before"
    echo "after:  $after"
    exit 1
fi
echo "saves unchanged"
