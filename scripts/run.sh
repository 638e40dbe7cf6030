#!/usr/bin/env bash
# Sets up, builds (Release, no sanitizers) and starts the program.
#
#   scripts/run.sh            on a demo program folder with a sample market, kept under
#                             ${XDG_DATA_HOME:-~/.local/share}/vorn-demo (VORN_DEMO_ROOT
#                             chooses another); the first start creates it, later starts
#                             reuse it, and the user's own settings are not touched
#   scripts/run.sh --own      on the user's own folders (under the home folder, the
#                             program's drive "C:\": ~/vornwin) and settings
#                             (${XDG_CONFIG_HOME:-~/.config}/vorn); the first start
#                             offers to create the folders
#
# Further arguments go to the program (a command-line switch such as A).
set -euo pipefail
cd "$(dirname "$0")/.."

own=0
if [[ "${1:-}" == "--own" ]]; then
  own=1
  shift
fi

# The window system plugins and a font, besides what the build needs.
scripts/setup.sh qt6-qpa-plugins fonts-dejavu-core

build=${VORN_RUN_BUILD:-build-run}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVORN_SANITIZE=OFF \
  -DVORN_BUILD_TESTS=OFF -DVORN_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" --target vorn make_demo_folder

if ((own)); then
  unset VORN_ROOT
  exec "$build/src/vorn" "$@"
fi

root=${VORN_DEMO_ROOT:-${XDG_DATA_HOME:-$HOME/.local/share}/vorn-demo}
"$build/tools/make_demo_folder" "$root"
VORN_ROOT="$root" exec "$build/src/vorn" "$@"
