#!/usr/bin/env bash
# Fails, naming the files, where a source differs from .clang-format.
#   scripts/check-format.sh        check
#   scripts/check-format.sh --fix  rewrite those files in place
set -euo pipefail
cd "$(dirname "$0")/.."
if ! command -v clang-format >/dev/null 2>&1; then
    echo "scripts/check-format.sh: clang-format is missing (apt-get install clang-format)" >&2
    exit 2
fi
mapfile -t files < <(git ls-files -- '*.h' '*.cpp' | while read -r f; do [[ -f "$f" ]] && echo "$f"; done)
if [[ "${1:-}" == --fix ]]; then
    clang-format -i "${files[@]}"
    exit 0
fi
bad=()
for f in "${files[@]}"; do
    if ! clang-format --dry-run -Werror "$f" >/dev/null 2>&1; then bad+=("$f"); fi
done
if [[ ${#bad[@]} -gt 0 ]]; then
    echo "scripts/check-format.sh: ${#bad[@]} file(s) differ from .clang-format (fix: scripts/check-format.sh --fix):" >&2
    printf '  %s\n' "${bad[@]}" >&2
    exit 1
fi
echo "formatting: ${#files[@]} files match .clang-format"
