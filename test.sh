#!/usr/bin/env bash
# Builds Reelkeep and runs every test: the unit tests, the Qt view tests
# (headless) and the scenarios.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
"$here/tools/setup.sh"
"$here/tools/build.sh"
export QT_QPA_PLATFORM=offscreen
cd "$here/build"
ctest --output-on-failure -j"$(nproc)"
