#!/usr/bin/env bash
# The bash completion for mazetool is valid bash and completes commands,
# options, option words and file names as a shell would ask it to.
# Usage: completion_test.sh COMPLETION_FILE
set -u
completion=$1
bash -n "$completion" || { echo "FAIL: $completion is not valid bash" >&2; exit 1; }
. "$completion"
[ "$(complete -p mazetool)" = "complete -F _mazetool mazetool" ] || { echo "FAIL: not registered for mazetool" >&2; exit 1; }

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$scratch" && touch a.maze b.txt

failures=0
# The command line up to the cursor (the last word is the one completed,
# "" for a new word) | the words offered, sorted.
while IFS='|' read -r line expected; do
    read -r -a COMP_WORDS <<<"$line"
    [[ $line == *' ' ]] && COMP_WORDS+=("")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMPREPLY=()
    _mazetool
    got=$(printf '%s\n' "${COMPREPLY[@]}" | LC_ALL=C sort | tr '\n' ' ')
    got=${got% }
    if [ "$got" != "$expected" ]; then
        echo "FAIL: '$line' completes to '$got', not '$expected'" >&2
        failures=$((failures + 1))
    fi
done <<'CASES'
mazetool g|gen
mazetool c|check convert
mazetool --v|--version
mazetool gen 5 5 --al|--algorithm
mazetool gen 5 5 --algorithm |backtracker kruskal wilson
mazetool gen 5 5 --algorithm w|wilson
mazetool gen 5 5 --seed |
mazetool gen 5 5 --start 2 |
mazetool gen |
mazetool gen 5 5 -o |a.maze b.txt
mazetool check |a.maze b.txt
mazetool check a|a.maze
mazetool convert b.txt --|--from --help --to
mazetool convert b.txt --to |posts
mazetool solve a.maze --format |cells posts
mazetool render a.maze --s|--solution
mazetool render a.maze --cell |
mazetool frobnicate |
CASES
exit $((failures > 0))
