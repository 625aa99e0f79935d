#!/usr/bin/env bash
# Configures and builds Reelkeep into build/ (through ccache when it is
# there); with --sanitize into build-asan/, with ASan and UBSan.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
dir=build
options=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DREELKEEP_SANITIZE=OFF)
if [[ "${1:-}" == --sanitize ]]; then
  dir=build-asan
  options=(-DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-g -O1" -DREELKEEP_SANITIZE=ON)
fi
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S "$here" -B "$here/$dir" -G Ninja "${options[@]}" "${launcher[@]}" >/dev/null
cmake --build "$here/$dir" -j"$(nproc)"
