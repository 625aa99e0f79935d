#!/usr/bin/env bash
# Builds Reelkeep and runs every test: the unit tests, the Qt view tests
# (headless) and the scenarios. With --sanitize, builds into build-asan/
# with AddressSanitizer and UndefinedBehaviorSanitizer and runs the whole
# suite there, leak detection on (only the font library's own leaks are
# suppressed, in tools/lsan.supp).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
dir=build
if [[ "${1:-}" == --sanitize ]]; then
  dir=build-asan
  export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1
  export LSAN_OPTIONS=suppressions=$here/tools/lsan.supp:print_suppressions=0
  export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
elif [[ $# -gt 0 ]]; then
  echo "usage: $0 [--sanitize]" >&2
  exit 2
fi
"$here/tools/setup.sh"
"$here/tools/build.sh" "$@"
export QT_QPA_PLATFORM=offscreen
cd "$here/$dir"
ctest --output-on-failure --no-tests=error -j"$(nproc)"
