#!/usr/bin/env bash
# Builds Reelkeep and starts it with FOLDER (default ~/Reelkeep) as the
# folder that holds the catalogue.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
"$here/tools/setup.sh"
"$here/tools/build.sh"
folder=${1:-"$HOME/Reelkeep"}
mkdir -p "$folder"
cd "$folder"
exec "$here/build/reelkeep"
