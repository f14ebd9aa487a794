# What play, build and test share: the packages that each needs, and a build that fits the machine.
# shellcheck shell=bash disable=SC2034

root=$(dirname "$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")")

# Each line is a Debian package and the command, header or font by which other systems show that they have it.
game_packages=(
  "g++                 c++"
  "cmake               cmake"
  "ninja-build         ninja"
  "pkgconf             pkg-config"
  "libsdl2-dev         SDL2/SDL.h"
  "libsdl2-image-dev   SDL2/SDL_image.h"
  "libsdl2-ttf-dev     SDL2/SDL_ttf.h"
  "libopenal-dev       AL/al.h"
  "libsndfile1-dev     sndfile.h"
  "libssl-dev          openssl/evp.h"
  "libbox2d-dev        box2d/box2d.h"
  "libcli11-dev        CLI/CLI.hpp"
  "libfmt-dev          fmt/core.h"
  "libglm-dev          glm/glm.hpp"
  "nlohmann-json3-dev  nlohmann/json.hpp"
  "fonts-play          Play-Bold.ttf"
)
tool_packages=(
  "libbenchmark-dev    benchmark/benchmark.h"
)
test_packages=(
  "libgtest-dev        gtest/gtest.h"
  "libgmock-dev        gmock/gmock.h"
  "clang-format        clang-format"
  "openssl             openssl"
  "jq                  jq"
  "xvfb                Xvfb"
  "xdotool             xdotool"
  "x11-utils           xev"
)

say() { echo "==> $*" >&2; }
die() { say "$@"; exit 1; }
has_command() { command -v "$1" >/dev/null; }
has_apt() { has_command apt-get && has_command dpkg-query; }

is_installed() {
  local package=$1 sign=$2
  if has_apt; then
    [[ $(dpkg-query --show --showformat='${db:Status-Status} ' "$package" 2>/dev/null) =~ (^| )installed ]]
    return
  fi
  case $sign in
    *.h | *.hpp) c++ -E -x c++ - <<<"#if !__has_include(<$sign>)"$'\n#error\n#endif' &>/dev/null ;;
    *.ttf) [[ $(find /usr/share/fonts /usr/local/share/fonts -name "$sign" 2>/dev/null) ]] ;;
    *) has_command "$sign" ;;
  esac
}

install_missing() {
  local line package sign missing=() lines=() as_root=()
  for line in "$@"; do
    read -r package sign <<<"$line"
    is_installed "$package" "$sign" || missing+=("$package") lines+=("$line")
  done
  ((${#missing[@]} > 0)) || return 0

  if ! has_apt; then
    say "These are missing (Debian's name, and what was looked for). Please install them and try again:"
    printf '    %s\n' "${lines[@]}" >&2
    exit 1
  fi
  if ((EUID != 0)); then
    has_command sudo || die "There is no sudo. Please run this as root: apt-get install ${missing[*]}"
    as_root=(sudo)
  fi
  say "Installing ${missing[*]}"
  # One source that can't be reached is no reason to give up on the others.
  "${as_root[@]}" apt-get update -qq || say "Some package lists could not be refreshed"
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -qq --no-install-recommends -o DPkg::Lock::Timeout=300 "${missing[@]}" </dev/null ||
    die "The packages could not be installed"
}

# One job for each core, as long as each has a gigabyte. CMAKE_BUILD_PARALLEL_LEVEL overrides it.
job_count() {
  local cores bytes limit jobs
  cores=$(nproc)
  bytes=$(($(awk '/^MemAvailable:/ { print $2 }' /proc/meminfo) * 1024))
  limit=$(cat /sys/fs/cgroup/memory.max 2>/dev/null) || true
  if [[ $limit =~ ^[0-9]+$ ]] && ((limit < bytes)); then bytes=$limit; fi
  jobs=$((bytes >> 30))
  echo "${CMAKE_BUILD_PARALLEL_LEVEL:-$((jobs < 1 ? 1 : jobs < cores ? jobs : cores))}"
}

# Takes a preset and the settings in which this build differs from it.
build() {
  local preset=$1
  shift
  say "Building in build/$preset"
  cmake -S "$root" --preset "$preset" --log-level=WARNING "$@" >/dev/null
  cmake --build "$root/build/$preset" --parallel "$(job_count)" >&2
}
