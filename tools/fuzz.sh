#!/usr/bin/env bash
# Builds the libFuzzer targets with clang into build-fuzz/ (clang is
# installed where it is missing) and runs each one on its seeds in
# fuzz/corpus/ for a few seconds; new inputs go to a temporary folder, the
# seeds stay as they are. A crash, a leak or a failed check ends it with
# the fuzzer's report. The targets' own work folders go under TMPDIR, here
# a folder of this script's that goes when the script ends however it ends
# (a crashed target cannot remove its own); a target that leaves its folder
# behind after a normal run fails the run.
#   ./tools/fuzz.sh [SECONDS]     each target for SECONDS (default 10)
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-10}
"$here/tools/setup.sh" --fuzz

launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S "$here" -B "$here/build-fuzz" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DCMAKE_CXX_COMPILER=clang++ -DREELKEEP_FUZZ=ON "${launcher[@]}" >/dev/null
targets=()
for source in "$here"/fuzz/fuzz_*.cpp; do targets+=("$(basename "$source" .cpp)"); done
cmake --build "$here/build-fuzz" -j"$(nproc)" --target "${targets[@]}"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
export TMPDIR="$work/tmp"
mkdir "$TMPDIR"
for target in "${targets[@]}"; do
  name=${target#fuzz_}
  options=(-max_total_time="$seconds" -print_final_stats=0)
  [[ -f "$here/fuzz/$name.dict" ]] && options+=(-dict="$here/fuzz/$name.dict")
  mkdir -p "$work/$name"
  echo "== $target, $seconds s"
  (cd "$work" && "$here/build-fuzz/fuzz/$target" "${options[@]}" "$work/$name" "$here/fuzz/corpus/$name" \
     2>"$work/$name.log") || { cat "$work/$name.log" >&2; exit 1; }
  tail -n 1 "$work/$name.log"
  if [[ -n "$(ls -A "$TMPDIR")" ]]; then
    echo "$target left behind in its temporary folder:" $(ls -A "$TMPDIR") >&2
    exit 1
  fi
done
