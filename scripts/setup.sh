#!/usr/bin/env bash
# Shared set-up for ./play and ./test: make sure the Debian packages the build needs are
# present, then build. Quiet when nothing is missing and nothing is out of date; otherwise it
# says what it installs and how far the build is. Sourced, not run.

EK_PACKAGES=(
  cmake ninja-build g++ pkg-config
  libbox2d-dev libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  nlohmann-json3-dev libgtest-dev libgmock-dev libbenchmark-dev
  libfribidi-dev libgettextpo-dev
)

# A developer's machine with ccache rebuilds much faster; CI has none and builds plainly.
if command -v ccache >/dev/null 2>&1; then
  export CMAKE_CXX_COMPILER_LAUNCHER="${CMAKE_CXX_COMPILER_LAUNCHER:-ccache}"
fi

# Debian's default awk (mawk) reads a pipe in large blocks, so a progress filter would show
# nothing until the step ends; told to be interactive it handles each line as it comes.
ek_awk() {
  if awk -W version 2>&1 | grep -q '^mawk'; then awk -W interactive "$@"; else awk "$@"; fi
}

ek_missing_packages() {
  local missing=() pkg
  for pkg in "$@"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
  done
  echo "${missing[@]}"
}

# Turns apt-get's output into one line per step: the download size, then the share of the
# packages (the requested ones, what they pull in and what they upgrade) that are set up.
# Each package counts once, and a package apt-get did not announce (one left half set up by an
# earlier run) raises the total, so the count never passes it. Errors pass through.
ek_install_progress() {
  ek_awk '
    / newly installed/ { total = $1 + $3; print "  " $0; fflush(); next }
    /^Need to get/     { print "  " $0; fflush(); next }
    /^Setting up /     { if (seen[$3]++) next
                         done++
                         if (done > total) total = done
                         pct = int(100 * done / total)
                         if (pct >= shown + 10 || done == total) {
                           printf "  installed %d%% (%d of %d packages)\n", pct, done, total; shown = pct; fflush()
                         }
                         next }
    /^(E|W|Err):/      { print; fflush() }'
}

# ek_install_packages PKG... — installs what is missing, or says how to when not root.
ek_install_packages() {
  local -
  set -o pipefail
  local missing
  missing=$(ek_missing_packages "$@")
  [ -z "$missing" ] && return 0
  if [ "$(id -u)" -ne 0 ]; then
    echo "Emberkeep needs these packages. Install them with:"
    echo "  sudo apt-get install -y $missing"
    exit 1
  fi
  echo "Installing the packages Emberkeep needs: $missing"
  export DEBIAN_FRONTEND=noninteractive
  echo "  reading the package lists (apt-get update)"
  apt-get update -qq >/dev/null || { echo "apt-get update failed" >&2; return 1; }
  # shellcheck disable=SC2086
  apt-get install -y --no-install-recommends $missing 2>&1 | ek_install_progress ||
    { echo "apt-get install failed" >&2; return 1; }
}

# Reduces the build tool's "[done/total] step" lines to a percentage every tenth; everything
# else (compiler messages above all) passes through unchanged.
ek_build_progress() {
  ek_awk '
    /^\[[0-9]+\/[0-9]+\] / { split(substr($1, 2, length($1) - 2), n, "/")
                              pct = int(100 * n[1] / n[2])
                              if (!started || pct >= shown + 10 || n[1] == n[2]) {
                                printf "  built %d%% (%d of %d steps)\n", pct, n[1], n[2]; shown = pct; started = 1; fflush()
                              }
                              next }
    /^ninja: no work to do/ { next }
    /^-- / { next }  # the configure step re-run by the build: its own chatter
    { print; fflush() }'
}

# ek_build PRESET — configure once, then build incrementally. Returns the build's own exit
# status, so a source file that no longer compiles stops ./test and ./play with the
# compiler's message instead of running stale binaries.
ek_build() {
  local -
  set -o pipefail
  local preset=$1 status=0
  if [ ! -f "build/$preset/CMakeCache.txt" ]; then
    echo "Configuring the '$preset' build in build/$preset"
    cmake --preset "$preset" >/dev/null || return
  fi
  cmake --build --preset "$preset" -j "$(nproc)" 2>&1 | ek_build_progress || status=$?
  if [ "$status" -ne 0 ]; then
    echo "The '$preset' build failed (exit status $status); see the messages above." >&2
  fi
  return "$status"
}

# True when clang can build libFuzzer targets here (Debian's clang brings libFuzzer).
ek_fuzzer_available() {
  command -v clang++ >/dev/null 2>&1 || return 1
  echo 'extern "C" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long) { return 0; }' |
    clang++ -x c++ -fsanitize=fuzzer - -o /dev/null >/dev/null 2>&1
}

# ek_fuzz_save_reader SECONDS — builds the save-file reader's fuzz target with clang (in
# build/fuzz, once, then incrementally), and fuzzes it for SECONDS from the reference save
# files plus what earlier runs found (build/fuzz/corpus). Fails on any crash the fuzzer finds.
ek_fuzz_save_reader() {
  local -
  set -o pipefail
  local seconds=$1 status=0
  if [ ! -f build/fuzz/CMakeCache.txt ]; then
    echo "Configuring the fuzz build in build/fuzz (clang)"
    CC=clang CXX=clang++ cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=Debug -DEK_BUILD_FUZZ=ON -DEK_SANITIZE=ON \
      -DEK_BUILD_BENCH=OFF >/dev/null || return
  fi
  cmake --build build/fuzz -j "$(nproc)" --target fuzz_save_file_reader 2>&1 | ek_build_progress || status=$?
  if [ "$status" -ne 0 ]; then
    echo "The fuzz build failed (exit status $status); see the messages above." >&2
    return "$status"
  fi
  mkdir -p build/fuzz/corpus build/fuzz/findings
  cp tests/data/nrbf/*.bin build/fuzz/corpus/
  echo "Fuzzing the save-file reader for ${seconds} s"
  build/fuzz/tests/fuzz/fuzz_save_file_reader -max_total_time="$seconds" -print_final_stats=1 \
    -artifact_prefix=build/fuzz/findings/ build/fuzz/corpus > build/fuzz/last-run.log 2>&1 || status=$?
  grep -E '^stat::number_of_executed_units' build/fuzz/last-run.log | sed 's/^stat::number_of_executed_units: */  executions: /'
  if [ "$status" -ne 0 ]; then
    tail -n 40 build/fuzz/last-run.log >&2
    echo "The fuzzer found a failing input (in build/fuzz/findings/); see build/fuzz/last-run.log." >&2
  fi
  return "$status"
}
