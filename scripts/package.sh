#!/usr/bin/env bash
# Builds an optimised program and the Debian package build-package/pocket-arcade_VERSION_ARCH.deb
# (CPack; library dependencies computed from the binary, the font package added). Then checks the
# package: lintian (no errors), its contents (dpkg-deb -c), its dependencies, and the program
# unpacked (dpkg -x) into a temporary folder, run headless from there.
#
#   scripts/package.sh                  build and check
#   scripts/package.sh --install-check  also install it with dpkg (as root), start it from its
#                                       desktop entry under Xvfb and from a shell, remove it and
#                                       check that no file of it is left behind
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/deps.sh lintian
export CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-4}
cmake -S . -B build-package -G Ninja -DCMAKE_BUILD_TYPE=Release -DPOCKET_TESTS=OFF > /dev/null
cmake --build build-package
rm -f build-package/pocket-arcade_*.deb
(cd build-package && cpack -G DEB > /dev/null)
deb=$(ls build-package/pocket-arcade_*.deb)

echo "== $deb"
# Errors fail the package; warnings and notes are shown.
lintian --fail-on error "$deb"
dpkg-deb -c "$deb"
echo "== Depends: $(dpkg-deb -f "$deb" Depends)"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
dpkg -x "$deb" "$work/root"
"$work/root/usr/games/pocket-arcade" --version
HOME="$work/home" "$work/root/usr/games/pocket-arcade" --headless --scene Level1 --seconds 1 --report

if [ "${1:-}" = "--install-check" ]; then
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get install -y -qq "./$deb" > /dev/null
  # Games live in /usr/games, which a player's PATH holds (root's may not).
  export PATH="$PATH:/usr/games"
  command -v pocket-arcade
  HOME="$work/home" pocket-arcade --headless --scene Level1 --seconds 1 --report
  # As the desktop's menu starts it: the entry's Exec line, in a window under Xvfb.
  exec_line=$(sed -n 's/^Exec=//p' /usr/share/applications/pocket-arcade.desktop)
  HOME="$work/home" SDL_AUDIODRIVER=dummy xvfb-run -a $exec_line --seconds 3 --screenshot "$work/menu.png"
  dpkg -L pocket-arcade > "$work/files.txt"
  "${sudo_cmd[@]}" dpkg -r pocket-arcade > /dev/null
  # Every file it brought, and its own asset folder (shared folders such as /usr/share stay).
  left=$(while IFS= read -r f; do if [ -e "$f" ] && [ ! -d "$f" ]; then echo "$f"; fi; done < "$work/files.txt")
  [ ! -e /usr/share/pocket-arcade ] || left="$left /usr/share/pocket-arcade"
  [ -z "$left" ] || { echo "left behind: $left" >&2; exit 1; }
  echo "installed, started and removed cleanly"
fi
echo "package: $deb"
