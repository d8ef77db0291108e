#!/usr/bin/env bash
# A longer run of the main window's random walks than the test suite makes:
# WALKS walks of EDITS edits each, from seed FIRST-SEED on, every unit that
# Ctrl+F9 writes compiled with Free Pascal. Prints each failed walk's seed and
# steps, then the figures: walks, edits, units compiled, failures, and the
# units that failed only at names the walk typed that no unit declares (the
# developer's, as the developer's Delphi would say, not failures), with those
# names.
#   scripts/random-walks.sh [walks] [edits] [first-seed] [build folder]
# A failed walk replays with TARNHOLT_WALK_SEED and TARNHOLT_WALK_EDITS as
# printed, or with its steps in a file named by TARNHOLT_WALK_STEPS.
set -euo pipefail
walks=${1:-20}
edits=${2:-40}
first_seed=${3:-1}
build_dir=$(realpath "${4:-build}")
source_dir=$(cd "$(dirname "$0")/.." && pwd)
command -v fpc >/dev/null || { echo "fpc is not installed: no unit can be compiled" >&2; exit 2; }
log=$(mktemp)
trap 'rm -f "$log"' EXIT
# The test program runs where ctest runs it, beside its golden files.
cd "$source_dir/tests/designer"
status=0
QT_QPA_PLATFORM=offscreen TARNHOLT_WALKS=$walks TARNHOLT_WALK_EDITS=$edits TARNHOLT_WALK_SEED=$first_seed \
  "$build_dir/tests/designer_tests" --gtest_filter=RandomWalkTest.FromTheEnvironment >"$log" 2>&1 || status=$?
grep -v "^This plugin does not support" "$log" | sed -n '/^walk of seed/,/^$/p'
if ! grep -q "^walks:" "$log"; then
  echo "the walks ended the test program (exit status $status):" >&2
  tail -n 40 "$log" >&2
  exit 1
fi
grep -E "^(walks|failure|the developer's name):" "$log"
