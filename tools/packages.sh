# shellcheck shell=bash
# Sourced by ./run and ./check: makes sure that what they need is on the machine.

missing=()

# need_command COMMAND PACKAGE, need_file FILE PACKAGE: note the Debian package if it is wanted.
need_command() { command -v "$1" >/dev/null || missing+=("$2"); }
need_file() { compgen -G "$1" >/dev/null || missing+=("$2"); }

need_compiler() {
  need_command "${CXX:-c++}" g++
  need_command cmake cmake
  need_command ninja ninja-build
}

need_desktop() {
  need_file '/usr/include/SDL2/SDL.h' libsdl2-dev
  need_file '/usr/share/consolefonts/Uni2-VGA16.psf.gz' console-setup-linux
}

need_benchmarks() { need_file '/usr/include/benchmark/benchmark.h' libbenchmark-dev; }

# Installs what was noted. Where that cannot be done, it names the packages and fails.
install_missing() {
  ((${#missing[@]})) || return 0
  local as_root=()
  ((EUID == 0)) || as_root=(sudo)
  if command -v apt-get >/dev/null && command -v "${as_root[0]:-true}" >/dev/null; then
    echo "Installing ${missing[*]}" >&2
    "${as_root[@]}" apt-get -qq update >&2 &&
      "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get -qq install --no-install-recommends "${missing[@]}" </dev/null >&2 &&
      return
  fi
  echo "Please install these first (the names are Debian's): ${missing[*]}" >&2
  return 1
}
