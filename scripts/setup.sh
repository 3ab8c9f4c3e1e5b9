#!/usr/bin/env bash
# Shared set-up for ./play and ./test: make sure the Debian packages the build needs are
# present. Quiet when nothing is missing. Sourced, not run.

EK_PACKAGES=(
  cmake ninja-build g++ pkg-config
  libbox2d-dev libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  nlohmann-json3-dev libgtest-dev libgmock-dev libbenchmark-dev
)

ek_missing_packages() {
  local missing=() pkg
  for pkg in "$@"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
  done
  echo "${missing[@]}"
}

# ek_install_packages PKG... — installs what is missing, or says how to when not root.
ek_install_packages() {
  local missing
  missing=$(ek_missing_packages "$@")
  [ -z "$missing" ] && return 0
  if [ "$(id -u)" -ne 0 ]; then
    echo "Emberkeep needs these packages. Install them with:"
    echo "  sudo apt-get install -y $missing"
    exit 1
  fi
  echo "Installing: $missing"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq >/dev/null
  # shellcheck disable=SC2086
  apt-get install -y -qq --no-install-recommends $missing >/dev/null
}

# ek_build PRESET — configure once, then build incrementally.
ek_build() {
  local preset=$1
  if [ ! -f "build/$preset/CMakeCache.txt" ]; then
    cmake --preset "$preset" >/dev/null
  fi
  cmake --build --preset "$preset" -j "$(nproc)" | grep -v -E '^\[[0-9]+/[0-9]+\] ' || true
  return "${PIPESTATUS[0]}"
}
