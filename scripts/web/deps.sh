#!/usr/bin/env bash
# Installs what the web build and its browser test need from Debian, only what is missing, and
# makes the suites' source packages reachable (the web libraries are built from them). The
# source lines copy the binary ones: deb822 files in sources.list.d, else the one-line list.
set -euo pipefail

packages=(
  emscripten node-acorn chromium python3-fonttools dpkg-dev tcl cmake ninja-build
  build-essential pkg-config libglm-dev nlohmann-json3-dev libsdl2-dev libsdl2-image-dev gzip
)

sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
apt_get() { DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get -o DPkg::Lock::Timeout=600 "$@"; }

# True when some configured source list already offers deb-src lines.
has_sources() {
  grep -rqsE '^[[:space:]]*deb-src[[:space:]]' /etc/apt/sources.list /etc/apt/sources.list.d/*.list 2>/dev/null && return 0
  grep -rqsE '^Types:.*deb-src' /etc/apt/sources.list.d/*.sources 2>/dev/null
}

add_sources() {
  local f
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] || continue
    grep -qE '^Types:.*\bdeb\b' "$f" || continue
    "${sudo_cmd[@]}" sed -i -E 's/^Types:[[:space:]]*deb[[:space:]]*$/Types: deb deb-src/' "$f"
  done
  if [ -f /etc/apt/sources.list ] && grep -qE '^[[:space:]]*deb[[:space:]]' /etc/apt/sources.list; then
    sed -nE 's/^[[:space:]]*deb([[:space:]].*)$/deb-src\1/p' /etc/apt/sources.list \
      | "${sudo_cmd[@]}" tee /etc/apt/sources.list.d/pocket-arcade-src.list > /dev/null
  fi
}

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
# Node and npm come from Debian unless some other node (which carries its own npm) is installed.
command -v node > /dev/null || missing+=(nodejs)
command -v npm > /dev/null || missing+=(npm)
need_update=0
if ! has_sources; then add_sources; need_update=1; fi
[ ${#missing[@]} -gt 0 ] && need_update=1
[ "$need_update" -eq 1 ] && apt_get update -qq
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  apt_get install -y -qq --no-install-recommends "${missing[@]}"
fi
