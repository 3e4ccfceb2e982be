#!/usr/bin/env bash
# Start-up time and peak memory of the program (through the driver with an empty
# script: the same windows as the program, painted once, then exit) against a
# bare Qt window, both as it quits unpainted and painted once.
# Usage: bench/startup.sh [build-dir] [runs]   (needs /usr/bin/time, Debian package time)
set -euo pipefail
build=${1:-build}
runs=${2:-20}
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
empty=$(mktemp)
timing=$(mktemp)
trap 'rm -f "$empty" "$timing"' EXIT

measure() {  # LABEL COMMAND...
    local label=$1 total=0 peak=0
    shift
    for _ in $(seq "$runs"); do
        /usr/bin/time -o "$timing" -f '%e %M' "$@" >/dev/null 2>&1
        local out
        out=$(tail -n 1 "$timing")
        total=$(awk -v a="$total" -v b="${out% *}" 'BEGIN { print a + b }')
        local rss=${out#* }
        ((rss > peak)) && peak=$rss
    done
    printf '%-32s mean %.3f s   peak %d KiB\n' "$label" "$(awk -v t="$total" -v n="$runs" 'BEGIN { print t / n }')" "$peak"
}

measure "bare window" "$build/bench/bare_window"
measure "bare window, painted" "$build/bench/bare_window" --painted
measure "program (driver, empty script)" "$build/fagmosaik-driver" "$empty"
