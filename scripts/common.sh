# Shared by ./check, ./run and the other scripts: installing packages and building.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

build_packages=(g++ cmake ninja-build libsdl2-dev libgtest-dev libgmock-dev hp2xx)
test_packages=(xvfb xdotool x11-apps tmux)

# need PACKAGE...: installs the Debian packages that are missing. On other systems it names them and goes on.
need() {
  if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
    echo "This needs your system's counterparts of these Debian packages: $*" >&2
    return
  fi
  local package missing=() as_root=()
  for package in "$@"; do
    [[ $(dpkg-query -W -f='${Status}' "$package" 2>/dev/null) == *"ok installed" ]] || missing+=("$package")
  done
  ((${#missing[@]})) || return 0
  ((EUID == 0)) || as_root=(sudo)
  echo "Installing: ${missing[*]}" >&2
  "${as_root[@]}" apt-get update -qq </dev/null >&2
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" \
    </dev/null >&2
}

# configure FOLDER [CMAKE_OPTION...]: sets up a build folder below the project's root.
configure() {
  local folder=$root/$1 generator=()
  shift
  if [[ ! -e $folder/CMakeCache.txt ]] && command -v ninja >/dev/null; then generator=(-G Ninja); fi
  cmake -S "$root" -B "$folder" "${generator[@]}" ${CI:+-DPUNKTA_WERROR=ON} "$@" >/dev/null
}

# build FOLDER [TARGET...]: builds the targets, or everything.
build() {
  local folder=$root/$1
  shift
  cmake --build "$folder" --parallel "$(getconf _NPROCESSORS_ONLN)" ${1:+--target "$@"} </dev/null >&2
}

run_tests() {
  ctest --test-dir "$root/$1" --parallel "$(getconf _NPROCESSORS_ONLN)" --output-on-failure --no-tests=error
}
