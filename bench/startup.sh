#!/usr/bin/env bash
# Start-up time and peak memory of the program (through the driver with an empty
# script: the same windows as the program, painted once, then exit) against a
# bare Qt window, both as it quits unpainted and painted once.
# Usage: bench/startup.sh [build-dir] [runs]   (needs /usr/bin/time, Debian package time)
#
# The wall time is read from the shell's clock to the microsecond: time's own %e
# cuts to whole hundredths, which turns runs of 17 ms into 10 ms. Its peak memory
# comes from a second run of the same command, so that time's start is no part of
# the wall time. The three commands take turns in every round, so that a machine
# that slows down during the call slows them all alike.
set -euo pipefail
build=${1:-build}
runs=${2:-20}
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
empty=$(mktemp)
timing=$(mktemp)
trap 'rm -f "$empty" "$timing"' EXIT

labels=("bare window" "bare window, painted" "program (driver, empty script)")
command0=("$build/bench/bare_window")
command1=("$build/bench/bare_window" --painted)
command2=("$build/fagmosaik-driver" "$empty")

micros() {  # EPOCHREALTIME (six decimals, the locale's decimal sign) as whole microseconds
    echo $((10#${1//[.,]/}))
}

total=(0 0 0)
peak=(0 0 0)
for _ in $(seq "$runs"); do
    for i in 0 1 2; do
        declare -n cmd=command$i
        start=$EPOCHREALTIME
        "${cmd[@]}" >/dev/null 2>&1
        end=$EPOCHREALTIME
        total[i]=$((total[i] + $(micros "$end") - $(micros "$start")))
        /usr/bin/time -o "$timing" -f '%M' "${cmd[@]}" >/dev/null 2>&1
        rss=$(tail -n 1 "$timing")
        ((rss > peak[i])) && peak[i]=$rss
        unset -n cmd
    done
done
for i in 0 1 2; do
    printf '%-32s mean %.4f s   peak %d KiB\n' "${labels[i]}" \
        "$(awk -v t="${total[i]}" -v n="$runs" 'BEGIN { print t / n / 1e6 }')" "${peak[i]}"
done
