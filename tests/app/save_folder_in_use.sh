#!/bin/sh
# Two real processes on one save folder: while a long autoplay run holds it, every
# other command on it is refused (exit 1, the folder named), and leaves it alone;
# once the run has stopped, the folder can be taken again.
# Usage: save_folder_in_use.sh DUEL SAVE_DIR [front-end]
duel=$1
saves=$2
front_end=${3:-}
rm -rf "$saves"
mkdir -p "$saves"
out=$(mktemp -d)
trap 'kill "$holder" 2>/dev/null; rm -rf "$out"' EXIT
fail() { echo "$*"; exit 1; }

"$duel" autoplay --levels 1000000 --save-dir "$saves" >"$out/holder.txt" 2>&1 &
holder=$!
# The holder's id is written once it holds the lock.
tries=0
until [ -s "$saves/.duel-lock" ]; do
    tries=$((tries + 1))
    [ "$tries" -le 200 ] || fail "the first run never took the folder"
    kill -0 "$holder" 2>/dev/null || { cat "$out/holder.txt"; fail "the first run ended early"; }
    sleep 0.05
done
[ "$(cat "$saves/.duel-lock")" = "$holder" ] || fail "the lock file does not name the holder"

set -- "check" "balance --to 1" "autoplay --levels 1"
if [ -n "$front_end" ]; then
    set -- "$@" "screenshot --frames 1 --out $out/shot.png" "play --frames 1"
fi
for command in "$@"; do
    # shellcheck disable=SC2086
    "$duel" $command --save-dir "$saves" >"$out/second.txt" 2>&1
    code=$?
    [ "$code" -eq 1 ] || { cat "$out/second.txt"; fail "$command: expected exit 1, got $code"; }
    grep -q "^duel ${command%% *}: the save folder '$saves' is in use by another game (process $holder)$" \
        "$out/second.txt" || { cat "$out/second.txt"; fail "$command: no line saying the folder is in use"; }
    grep -q "Assets loaded" "$out/second.txt" && fail "$command: ran before it was refused"
done
[ ! -e "$out/shot.png" ] || fail "a refused screenshot wrote its picture"

kill -TERM "$holder"
wait "$holder"
code=$?
[ "$code" -eq 143 ] || { cat "$out/holder.txt"; fail "the holder ended with $code, not 143"; }
[ ! -e "$saves/.duel-lock" ] || fail "the lock file was left behind"
"$duel" check --save-dir "$saves" >"$out/after.txt" 2>&1 || { cat "$out/after.txt"; fail "the folder was not let go"; }
echo "refused while held; taken again after"
