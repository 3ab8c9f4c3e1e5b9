#!/usr/bin/env bash
# The build helper of ./test and ./play, with a stand-in for cmake: a failing build fails the
# script that runs it and shows the compiler's message; a good one shows its progress. Then
# the package installer's progress on a sample of apt-get's output.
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

# Progress shows while the build runs, not when it ends: the first step's line is out while
# the build is still busy.
bash -c 'source "$1"; { echo "[1/2] Building CXX object engine/a.cpp.o"; sleep 3; echo "[2/2] Linking"; } |
  ek_build_progress' run "$setup" >"$work/progress" &
sleep 1.5
first=$(head -n 1 "$work/progress")
wait
[ "$first" = "  built 50% (1 of 2 steps)" ] || fail "no progress while the build runs (first line: '$first')"

# The install progress counts each package once, upgrades included, and never passes 100%:
# here two upgrades, three new packages, one set up twice and one left over from a broken run.
install_progress() {
  bash -c 'source "$1"; ek_install_progress' run "$setup" <<'APT'
Reading package lists...
2 upgraded, 3 newly installed, 0 to remove and 7 not upgraded.
Need to get 4,096 kB of archives.
Setting up liba:amd64 (1.0-1) ...
Setting up libb:amd64 (2.0-1) ...
Setting up libb:amd64 (2.0-1) ...
Setting up libc:amd64 (3.0-1) ...
Setting up libd:amd64 (4.0-1) ...
Setting up libe:amd64 (5.0-1) ...
Setting up leftover:amd64 (6.0-1) ...
E: Sub-process /usr/bin/dpkg returned an error code (1)
APT
}
out=$(install_progress)
grep -q "2 upgraded, 3 newly installed" <<<"$out" || fail "the package count is not shown: $out"
grep -q "installed 100% (5 of 5 packages)" <<<"$out" || fail "upgrades are not counted: $out"
grep -q "installed 100% (6 of 6 packages)" <<<"$out" || fail "an unannounced package passes the total: $out"
awk '/^  installed / { gsub(/[(%]/, ""); if ($2 > 100 || $3 > $5) bad = 1 } END { exit bad }' <<<"$out" ||
  fail "a count passes its total: $out"
grep -q "^E: Sub-process" <<<"$out" || fail "apt-get's error is not shown: $out"

[ "$failures" -eq 0 ] && echo "build helper: all checks passed"
exit "$failures"
