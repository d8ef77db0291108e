#!/usr/bin/env bash
# Starts the designer from the build folder, under Xvfb when there is no display.
set -euo pipefail
build_dir=${1:-build}
shift || true
exe="$build_dir/designer/tarnholt"
if [ ! -x "$exe" ]; then
  echo "$exe is missing: build it first (make build)." >&2
  exit 1
fi
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && command -v xvfb-run >/dev/null; then
  exec xvfb-run -a "$exe" "$@"
fi
exec "$exe" "$@"
