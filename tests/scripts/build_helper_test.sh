#!/usr/bin/env bash
# The build helper of ./test and ./play, with a stand-in for cmake: a failing build fails the
# script that runs it and shows the compiler's message; a good one shows its progress.
set -uo pipefail
setup="$(cd "$(dirname "$0")/../.." && pwd)/scripts/setup.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" && mkdir -p build/ci && touch build/ci/CMakeCache.txt
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# run_build EXIT_STATUS — a script like ./test (set -euo pipefail, then ek_build) whose
# compiler step ends with EXIT_STATUS; prints what the script printed, returns its status.
run_build() {
  bash -c '
    set -euo pipefail
    source "$1"
    compiler_status=$2
    cmake() {
      echo "[1/4] Building CXX object engine/a.cpp.o"
      echo "[2/4] Building CXX object engine/b.cpp.o"
      if [ "$compiler_status" -ne 0 ]; then
        echo "FAILED: engine/b.cpp.o"
        echo "engine/b.cpp:3:1: error: expected ; before }"
        return "$compiler_status"
      fi
      echo "[3/4] Building CXX object engine/c.cpp.o"
      echo "[4/4] Linking CXX executable emberkeep"
    }
    ek_build ci
    echo "ran the tests"
  ' run "$setup" "$1" 2>&1
}

out=$(run_build 1); status=$?
[ "$status" -eq 1 ] || fail "a failed build ended the script with status $status, not 1"
grep -q "engine/b.cpp:3:1: error" <<<"$out" || fail "the compiler's message is not shown: $out"
grep -q "ran the tests" <<<"$out" && fail "the script went on after a failed build"

out=$(run_build 0); status=$?
[ "$status" -eq 0 ] || fail "a good build ended the script with status $status"
grep -q "built 100% (4 of 4 steps)" <<<"$out" || fail "no progress shown: $out"
grep -q "Building CXX object" <<<"$out" && fail "every build step is listed: $out"
grep -q "ran the tests" <<<"$out" || fail "the script stopped after a good build"

[ "$failures" -eq 0 ] && echo "build helper: all checks passed"
exit "$failures"
