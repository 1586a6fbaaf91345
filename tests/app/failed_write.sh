#!/bin/sh
# Runs a duel command line whose output file cannot be written (/dev/full takes
# nothing): it must fail with exit 1 and a stderr line matching PATTERN, which
# names the file and the reason.
# Usage: failed_write.sh PATTERN DUEL ARGS...
pattern=$1
shift
err=$(mktemp)
"$@" >/dev/null 2>"$err"
code=$?
printf 'exit %s\nstderr:\n' "$code"
grep -v '^\[info\]' "$err"
said=$(cat "$err")
rm -f "$err"
[ "$code" -eq 1 ] || { echo "expected exit 1"; exit 1; }
printf '%s\n' "$said" | grep -Eq -- "$pattern" || { echo "expected a line matching: $pattern"; exit 1; }
