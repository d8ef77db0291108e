#!/usr/bin/env bash
# A rough measure, not a test: Tarnholt's start-up (its real start-up, all
# forms made, until the main window is shown and painted) beside the smallest
# Qt Widgets program that shows one form, each run RUNS times in turn. Prints
# each program's median and their ratio. Runs under Xvfb when there is no
# display; QT_QPA_PLATFORM=offscreen measures without one.
#   scripts/benchmark-startup.sh [build folder] [runs]
set -euo pipefail
build_dir=$(realpath "${1:-build}")
runs=${2:-15}
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  exec xvfb-run -a "$0" "$build_dir" "$runs"
fi
probe="$build_dir/tests/libstartup_probe.so"
programs=("$build_dir/designer/tarnholt" "$build_dir/tests/minimal_form")
# A home of its own: the same first start every run, nothing of the user's touched.
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

declare -A times
for ((run = 0; run < runs; ++run)); do
  for program in "${programs[@]}"; do
    start=$(date +%s%N)
    line=$(HOME="$home" TARNHOLT_PROBE_START_NS=$start LD_PRELOAD="$probe" "$program")
    times[$program]+="${line%% *}"$'\n'
    [ "$run" -eq 0 ] && echo "$(basename "$program"): first window ${line##* }"
  done
done
tarnholt=$(printf '%s' "${times[${programs[0]}]}" | median)
minimal=$(printf '%s' "${times[${programs[1]}]}" | median)
echo "start-up until the first window is painted, median of $runs runs:"
echo "  tarnholt     $tarnholt ms"
echo "  minimal_form $minimal ms"
awk -v a="$tarnholt" -v b="$minimal" 'BEGIN { printf "  ratio        %.2f\n", a / b }'
