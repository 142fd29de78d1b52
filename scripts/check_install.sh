#!/usr/bin/env bash
# Checks what `cmake --install` puts in place, as ./test.sh runs it: the desktop entry and the
# AppStream file validate, the icon is there at every size, and the installed program, copied
# elsewhere, prints its version in one line, runs headless with the build and source trees out
# of reach (hidden under empty mounts where the machine allows it), and without its assets says
# in one line where it looked.
set -euo pipefail
build=$(cd "${1:?usage: scripts/check_install.sh BUILD_DIR}" && pwd)
src=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cmake --install "$build" --prefix "$work/prefix" > /dev/null
desktop-file-validate "$work/prefix/share/applications/pocket-arcade.desktop"
appstreamcli validate --no-net "$work"/prefix/share/metainfo/*.metainfo.xml > "$work/appstream.txt" ||
  { cat "$work/appstream.txt"; exit 1; }
for size in 16 24 32 48 64 128 256 512; do
  test -s "$work/prefix/share/icons/hicolor/${size}x${size}/apps/pocket-arcade.png"
done

# A copied install tree runs: nothing in it points back at where it was installed.
mv "$work/prefix" "$work/copy"
app="$work/copy/games/pocket-arcade"
version=$("$app" --version)
[ "$(printf '%s\n' "$version" | wc -l)" -eq 1 ] && [[ $version == "pocket-arcade "*" (commit "*")" ]] ||
  { echo "check_install: --version printed: $version" >&2; exit 1; }

run=(env -u POCKET_ARCADE_ASSETS HOME="$work/home" XDG_DATA_HOME="$work/home/data"
     "$app" --headless --scene Level1 --seconds 1 --report)
if unshare -rm true 2>/dev/null; then
  # The build tree first: it may lie inside the source tree.
  unshare -rm sh -c 'mount -t tmpfs none "$1" && mount -t tmpfs none "$2" && shift 2 && cd / && exec "$@"' \
    sh "$build" "$src" "${run[@]}" > "$work/run.txt"
else
  echo "check_install: no mount namespace here; the trees stay in place" >&2
  (cd / && "${run[@]}") > "$work/run.txt"
fi
grep -q '"scene":"Level1","frames":60' "$work/run.txt" || { cat "$work/run.txt"; exit 1; }

rm -rf "$work/copy/share/pocket-arcade"
if "$app" --headless --scene Level1 --frames 1 2> "$work/missing.txt"; then
  echo "check_install: ran without its assets" >&2; exit 1
fi
[ "$(wc -l < "$work/missing.txt")" -eq 1 ] && grep -q "copy/share/pocket-arcade" "$work/missing.txt" ||
  { cat "$work/missing.txt"; exit 1; }
echo "install check: $version"
