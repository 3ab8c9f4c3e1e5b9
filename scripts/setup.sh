#!/usr/bin/env bash
# Shared set-up for ./play and ./test: make sure the Debian packages the build needs are
# present, then build. Quiet when nothing is missing and nothing is out of date; otherwise it
# says what it installs and how far the build is. Sourced, not run.

EK_PACKAGES=(
  cmake ninja-build g++ pkg-config
  libbox2d-dev libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  nlohmann-json3-dev libgtest-dev libgmock-dev libbenchmark-dev
)

# A developer's machine with ccache rebuilds much faster; CI has none and builds plainly.
if command -v ccache >/dev/null 2>&1; then
  export CMAKE_CXX_COMPILER_LAUNCHER="${CMAKE_CXX_COMPILER_LAUNCHER:-ccache}"
fi

ek_missing_packages() {
  local missing=() pkg
  for pkg in "$@"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
  done
  echo "${missing[@]}"
}

# Turns apt-get's output into one line per step: the download size, then the share of the
# packages (the requested ones and what they pull in) that are set up. Errors pass through.
ek_install_progress() {
  awk '
    / newly installed/ { total = $3 + 0; print "  " $0; fflush(); next }
    /^Need to get/     { print "  " $0; fflush(); next }
    /^Setting up /     { done++
                         pct = total ? int(100 * done / total) : 0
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
  awk '
    /^\[[0-9]+\/[0-9]+\] / { split(substr($1, 2, length($1) - 2), n, "/")
                              pct = int(100 * n[1] / n[2])
                              if (!started || pct >= shown + 10 || n[1] == n[2]) {
                                printf "  built %d%% (%d of %d steps)\n", pct, n[1], n[2]; shown = pct; started = 1; fflush()
                              }
                              next }
    /^ninja: no work to do/ { next }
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
