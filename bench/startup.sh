#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Process start to first paint of the main window, release build, offscreen: 21 fresh
# processes with the bundled sample and 21 with a generated text of 1,070,000 words
# given as the text; prints the median and the slowest of each, in milliseconds.
#   bash bench/startup.sh   (after cmake --build --preset release)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
bench=$top/build/release/bench
export QT_QPA_PLATFORM=offscreen
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$bench/bench_load_once" --generate "$work/large.txt"

measure() {
    local label=$1; shift
    local times=()
    for _ in $(seq 21); do
        times+=("$(PELMAR_LAUNCH_NS=$(date +%s%N) "$bench/bench_startup_time" "$@" 2>/dev/null)")
    done
    printf '%s\n' "${times[@]}" | sort -n |
        awk -v label="$label" '{ t[NR] = $1 } END { printf "%s: median %.1f ms, slowest %.1f ms\n", label, t[int((NR + 1) / 2)], t[NR] }'
}

cd "$top/samples"
measure "sample (Pelmar.txt)"
measure "1,070,000 words (--text)" "$work/large.txt"
