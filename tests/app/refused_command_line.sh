#!/bin/sh
# Runs a duel command line that must be refused before anything runs: CLI11's exit
# code for a bad value, nothing on stdout, and a first stderr line matching PATTERN.
# Usage: refused_command_line.sh PATTERN DUEL ARGS...
pattern=$1
shift
err=$(mktemp)
out=$("$@" 2>"$err")
code=$?
first=$(head -n 1 "$err")
rm -f "$err"
printf 'exit %s\nstdout: %s\nstderr: %s\n' "$code" "$out" "$first"
[ "$code" -eq 105 ] || { echo "expected exit 105 (a bad value)"; exit 1; }
[ -z "$out" ] || { echo "expected nothing on stdout"; exit 1; }
printf '%s\n' "$first" | grep -Eq -- "$pattern" || { echo "expected: $pattern"; exit 1; }
