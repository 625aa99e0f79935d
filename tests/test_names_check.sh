#!/usr/bin/env bash
# Checks the test names ctest lists in a build: a failure report and a
# --tests-regex must find a test by the same short, plain name every time.
# So no name is over 160 characters, none carries gtest's printed parameter
# ("# GetParam() = 48-byte object <...>", whose bytes hold addresses), a
# temporary path or a space, and no parameterized case is known only by
# its number ("/0"): every instantiation names its cases.
# Usage: test_names_check.sh BUILD_DIR
set -uo pipefail
cd "$1" || exit 1
failures=0

fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

if ! listing=$(ctest -N 2>&1); then
  echo "$listing" | tail -5
  fail "ctest -N failed"
fi
names=$(sed -n 's/^ *Test *#[0-9]*: //p' <<<"$listing")
[[ -n $names ]] || fail "ctest lists no tests"
while IFS= read -r name; do
  [[ -n $name ]] || continue
  ((${#name} <= 160)) || fail "${#name} characters: $name"
  case $name in
    *GetParam* | *TypeParam* | *object\ \<* | */tmp/* | *\ *) fail "not a plain name: $name" ;;
  esac
  [[ $name =~ /[0-9]+(\.|$) ]] && fail "a case known only by its number: $name"
done <<<"$names"

((failures == 0)) && echo "$(wc -l <<<"$names") test names checked"
exit $((failures > 0))
