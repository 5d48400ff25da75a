#!/usr/bin/env bash
# Sums up `pelumo_puzzle explain` over a file of puzzles: how many logic finishes, and the steps by
# technique. Usage: tools/explain_stats.sh PUZZLE_TOOL FILE
set -euo pipefail
tool=$1
file=$2
"$tool" explain <"$file" 2>/dev/null | awk '
    /^grade / { puzzles++; if (!stuck) done++; stuck = 0; next }
    /^stuck:/ { stuck = 1; next }
    NF > 0 { steps[$1]++ }
    END {
        printf "finished by logic: %d of %d (%.1f%%)\n", done, puzzles, puzzles ? 100 * done / puzzles : 0
        for (t in steps) printf "  %-16s %d\n", t, steps[t] | "sort -k2 -n -r"
    }'
