#!/usr/bin/env bash
# Checks that the suite cannot pass by finding nothing to run:
#  - a source tree missing any one test folder fails to configure, naming it;
#  - the ctest line that ./test.sh runs fails in a build that holds no tests.
# Usage: suite_checks.sh SOURCE_DIR
set -uo pipefail
source_dir=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# A tree of links to the real one, with tests/ built anew without `gone`.
tree_without() {
  local gone=$1 tree=$work/tree-$1
  mkdir -p "$tree/tests"
  for entry in CMakeLists.txt src data bench fuzz; do
    ln -s "$source_dir/$entry" "$tree/"
  done
  for entry in "$source_dir"/tests/*; do
    [[ $(basename "$entry") == "$gone" ]] || ln -s "$entry" "$tree/tests/"
  done
  echo "$tree"
}

for gone in unit qt scenarios driver_tests; do
  tree=$(tree_without "$gone")
  if output=$(cmake -S "$tree" -B "$work/build-$gone" 2>&1); then
    fail "configured without tests/$gone"
  elif ! grep -q "No .*($gone/" <<<"$output"; then
    fail "without tests/$gone the configure failed for another reason:"
    echo "$output" | tail -5
  fi
done

# The very line ./test.sh runs, in a folder that holds no tests.
ctest_line=$(grep -E '^ctest ' "$source_dir/test.sh")
[[ -n $ctest_line ]] || fail "test.sh runs no ctest line"
mkdir -p "$work/empty"
if (cd "$work/empty" && eval "$ctest_line") >/dev/null 2>&1; then
  fail "\"$ctest_line\" passes where there are no tests"
fi

((failures == 0)) && echo "suite checks passed"
exit $((failures > 0))
