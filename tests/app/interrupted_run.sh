#!/bin/sh
# A real run sent SIGNAL mid-way: it must end as a finished one does, marked as
# interrupted, with the shell's code for that signal (128 + its number), its saves
# flushed and readable and the save folder let go.
# Usage: interrupted_run.sh SIGNAL CODE SAVE_DIR SUMMARY|- DUEL ARGS...
# (ARGS hold --save-dir SAVE_DIR, and for autoplay --summary SUMMARY; - for the others.)
signal=$1
expected=$2
saves=$3
summary=$4
shift 4
rm -rf "$saves"
[ "$summary" = - ] || rm -f "$summary"
out=$(mktemp -d)
trap 'kill -KILL "$run" 2>/dev/null; rm -rf "$out"' EXIT
fail() { echo "$*"; echo "--- stdout"; cat "$out/stdout.txt"; echo "--- stderr"; cat "$out/stderr.txt"; exit 1; }

# A background job of a script starts with SIGINT ignored, which the program keeps.
env --default-signal=INT "$@" >"$out/stdout.txt" 2>"$out/stderr.txt" &
run=$!
tries=0
until [ -s "$saves/.duel-lock" ]; do
    tries=$((tries + 1))
    [ "$tries" -le 200 ] || fail "the run never started"
    sleep 0.05
done
# Well into the frames: for autoplay, once a level is done (so there is progress to
# save); for the others, a moment after the start.
if [ "$summary" != - ]; then
    tries=0
    until grep -q '^\[1/' "$out/stdout.txt"; do
        tries=$((tries + 1))
        [ "$tries" -le 600 ] || fail "no level was finished"
        sleep 0.05
    done
else
    sleep 2
fi
kill -0 "$run" 2>/dev/null || fail "the run ended before the signal"
kill -"$signal" "$run"
wait "$run"
code=$?

[ "$code" -eq "$expected" ] || fail "expected exit $expected, got $code"
grep -q "interrupted by SIG$signal" "$out/stdout.txt" "$out/stderr.txt" ||
    fail "nothing says the run was interrupted by SIG$signal"
[ ! -e "$saves/.duel-lock" ] || fail "the save folder was not let go"
# A run that changed nothing (play with no one playing) has nothing to save.
if [ -e "$saves/prefs.json" ]; then
    python3 -c 'import json, sys; json.load(open(sys.argv[1]))' "$saves/prefs.json" ||
        fail "the saves do not read back"
fi
if [ "$summary" != - ]; then
    [ -s "$saves/prefs.json" ] || fail "the bot's progress was not saved"
    [ -s "$summary" ] || fail "no summary was written"
    python3 - "$summary" "SIG$signal" <<'PY' || fail "the summary is not marked as interrupted"
import json, sys
s = json.load(open(sys.argv[1]))
assert s["interrupted"] is True and s["completed"] is False, s
assert sys.argv[2] in s["error"], s["error"]
PY
fi
echo "SIG$signal: exit $code, marked, saves readable"
