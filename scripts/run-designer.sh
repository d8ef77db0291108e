#!/usr/bin/env bash
# Starts the designer from the build folder, under Xvfb when there is no display.
set -euo pipefail
build_dir=${1:-build}
shift || true
exe="$build_dir/designer/tarnholt"
if [ ! -x "$exe" ]; then
  echo "The designer window is not built yet; everything else was built in $build_dir."
  exit 0
fi
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && command -v xvfb-run >/dev/null; then
  exec xvfb-run -a "$exe" "$@"
fi
exec "$exe" "$@"
