#!/usr/bin/env bash
# Same-seed traces of whole autoplay runs, to show that a change meant to keep
# behaviour (a restructuring, a speed-up) keeps it.
#
#   scripts/traces.sh record DIR [DUEL]    plays the runs below and keeps their files in DIR
#   scripts/traces.sh compare DIR [DUEL]   plays them again and compares with DIR
#
# DUEL is the program (default: build/default/app/duel). Each run starts from an empty
# save folder, so only the program and the assets decide what happens. What is compared:
# the event trace (--trace), the analytics the run wrote, and the saves it left; none of
# them holds the wall clock (a trace's "realTime" is the stepped clock of the game).
# `compare` exits 1 naming every file that differs.
set -euo pipefail
cd "$(dirname "$0")/.."

mode="${1:-}"
dir="${2:-}"
duel="${3:-build/default/app/duel}"
if [[ "$mode" != record && "$mode" != compare ]] || [[ -z "$dir" ]]; then
    echo "usage: scripts/traces.sh record|compare DIR [DUEL]" >&2
    exit 2
fi
if [[ ! -x "$duel" ]]; then
    echo "scripts/traces.sh: $duel is not a program; build first (scripts/build.sh)" >&2
    exit 2
fi

levels=10
# name, seed, cohort ("" for none): the default game and cohorts that change the flow.
runs=(
    "none 11 "
    "multiple-enemies 12 MultipleEnemiesPerStage"
    "multi-stage-bosses 13 MultiStageBosses"
    "different-controls 14 DifferentControls"
    "rework-onboarding 15 ReworkOnboarding"
    "tap 16 DifferentControlsTap"
    "transition 17 Transition"
)

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

play() {  # name seed cohort -> files under $scratch/name
    local name="$1" seed="$2" cohort="${3:-}"
    local out="$scratch/$name"
    mkdir -p "$out/save"
    local args=(--save-dir "$out/save" --seed "$seed" --trace "$out/trace.jsonl")
    if [[ -n "$cohort" ]]; then args+=(--cohort "$cohort"); fi
    if ! "$duel" "${args[@]}" autoplay --levels "$levels" >"$out/stdout.txt" 2>&1; then
        echo "scripts/traces.sh: run '$name' failed:" >&2
        tail -20 "$out/stdout.txt" >&2
        exit 1
    fi
    rm "$out/stdout.txt"  # holds wall-clock speeds; the files below hold what happened
}

for run in "${runs[@]}"; do
    read -r name seed cohort <<<"$run"
    play "$name" "$seed" "${cohort:-}"
done

if [[ "$mode" == record ]]; then
    rm -rf "$dir"
    mkdir -p "$dir"
    cp -r "$scratch"/. "$dir"/
    echo "recorded ${#runs[@]} runs of $levels levels in $dir"
    exit 0
fi

if diff -r "$dir" "$scratch" >"$scratch.diff" 2>&1; then
    echo "identical: ${#runs[@]} runs of $levels levels match $dir"
    rm -f "$scratch.diff"
    exit 0
fi
echo "scripts/traces.sh: the runs differ from $dir:" >&2
grep -E '^(Only in|diff|Binary)' "$scratch.diff" | sed "s|$scratch|new|g" >&2 || true
head -c 4000 "$scratch.diff" >&2
rm -f "$scratch.diff"
exit 1
