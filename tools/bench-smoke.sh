#!/usr/bin/env bash
# Runs every benchmark built in build/bench (or the folder given) once on a
# small size, so that CI sees each one still runs to its end; no time is
# judged. Each has a time limit, and the terabyte walks are left out. Fails
# naming every benchmark that did not complete, and a benchmark this script
# has no small size for, so that a new one is not left unrun.
set -uo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
bin=${1:-$here/build/bench}
limit=${BENCH_SMOKE_LIMIT:-60}

# The benchmarks work in folders of their own under TMPDIR; one stopped by
# its limit or a failure leaves its folder behind, so they all go into one
# folder that goes however this ends.
scratch=$(mktemp -d "${TMPDIR:-/tmp}/reelkeep-bench-smoke-XXXXXX")
trap 'rm -rf "$scratch"' EXIT

# Each benchmark and its small arguments ("-" where it is no benchmark).
declare -A small=(
  [reelkeep-sort-bench]="2000"
  [reelkeep-save-bench]="2000 5"
  [reelkeep-search-bench]="2000"
  [reelkeep-print-bench]="300"
  [reelkeep-list-bench]="--no-sparse 2000"
  [reelkeep-startup-bench]="500"
  [reelkeep-switch-bench]="10 --files 100"
  [reelkeep-copy-bench]="2"
  [reelkeep-window-probe]="$scratch 20"
  [reelkeep-catalogue]="100 $scratch/catalogue.dat"
  [reelkeep-empty-window]="-" # the start-up benchmark's yardstick, run by it
)

failed=()
ran=0
start=$(date +%s)
for program in "$bin"/reelkeep-*; do
  [[ -f $program && -x $program ]] || continue
  name=$(basename "$program")
  if [[ -z ${small[$name]+set} ]]; then
    echo "== $name: no small size is known for it; add it to $0" >&2
    failed+=("$name (no small size)")
    continue
  fi
  [[ ${small[$name]} == - ]] && continue
  read -r -a args <<<"${small[$name]}"
  echo "== $name ${args[*]}"
  # Without a platform named, as on a machine without a display: each
  # benchmark that draws must choose the headless one itself.
  env -u QT_QPA_PLATFORM TMPDIR="$scratch" timeout --kill-after=5 "$limit" "$program" "${args[@]}"
  status=$?
  ran=$((ran + 1))
  if ((status == 124 || status == 137)); then
    echo "== $name did not complete within $limit s" >&2
    failed+=("$name (over $limit s)")
  elif ((status != 0)); then
    echo "== $name failed with status $status" >&2
    failed+=("$name (status $status)")
  fi
done

if ((ran == 0)); then
  echo "no benchmark found in $bin" >&2
  exit 1
fi
echo "$ran benchmarks in $(($(date +%s) - start)) s"
if ((${#failed[@]} > 0)); then
  echo "benchmarks that did not complete:" >&2
  printf '  %s\n' "${failed[@]}" >&2
  exit 1
fi
