#!/usr/bin/env bash
# Puts the site together from the web build's app (app.js, app.wasm, app.data) and the page in
# web/: the app's icons (drawn by tools/make_icons.cpp), the manifests in English and Chinese,
# the service worker stamped with the build's version (a hash of every file it keeps), and
# gzip copies of the compressible files for the server to send.
#   scripts/web/site.sh APP_DIR SITE_DIR
set -euo pipefail
cd "$(dirname "$0")/../.."
app=$1
site=$2
work=build-web/site-parts
mkdir -p "$work"

# The icon drawer is a desktop program; it runs at build time on this machine.
if [ ! -x "$work/make-icons" ] || [ tools/make_icons.cpp -nt "$work/make-icons" ] || [ src/app/app_icon.cpp -nt "$work/make-icons" ]; then
  c++ -std=c++20 -O2 -Isrc tools/make_icons.cpp src/app/app_icon.cpp -o "$work/make-icons" $(pkg-config --cflags --libs sdl2 SDL2_image)
fi
[ -f "$work/icons/512x512/apps/pocket-arcade.png" ] && [ "$work/icons/512x512/apps/pocket-arcade.png" -nt "$work/make-icons" ] \
  || "$work/make-icons" "$work/icons" > /dev/null

next="$site.new"
rm -rf "$next"
mkdir -p "$next/icons"
cp web/index.html web/page.js web/page.css "$next/"
cp "$app/app.js" "$app/app.wasm" "$app/app.data" "$next/"
for size in 64 128 256 512; do cp "$work/icons/${size}x${size}/apps/pocket-arcade.png" "$next/icons/icon-$size.png"; done

/usr/bin/python3 - "$next" <<'PY'
import hashlib, json, pathlib, sys
site = pathlib.Path(sys.argv[1])
icons = [{"src": f"icons/icon-{s}.png", "sizes": f"{s}x{s}", "type": "image/png", "purpose": "any"} for s in (64, 128, 256, 512)]
names = {
    "en": ("Pocket Arcade", "Three arcade mini-games: a shooter, a lane-crossing game and a coin chase."),
    "zh": ("口袋街机", "三款街机小游戏：射击、过马路和追金币。"),
}
template = (pathlib.Path("web") / "manifest.webmanifest.in").read_text(encoding="utf-8")
for lang, file in (("en", "manifest.webmanifest"), ("zh", "manifest-zh.webmanifest")):
    other = "zh" if lang == "en" else "en"
    text = (template.replace("@LANG@", lang).replace("@NAME@", names[lang][0]).replace("@DESCRIPTION@", names[lang][1])
            .replace("@OTHER@", other).replace("@OTHER_NAME@", names[other][0]).replace("@OTHER_DESCRIPTION@", names[other][1])
            .replace("@ICONS@", json.dumps(icons, indent=2)))
    json.loads(text)  # the template must stay valid JSON
    (site / file).write_text(text, encoding="utf-8")
files = sorted(str(p.relative_to(site)) for p in site.rglob("*") if p.is_file())
digest = hashlib.sha256()
for f in files:
    digest.update(f.encode() + b"\0" + (site / f).read_bytes())
worker = (pathlib.Path("web") / "sw.js").read_text(encoding="utf-8")
worker = worker.replace("@VERSION@", digest.hexdigest()[:16]).replace("@FILES@", json.dumps(files))
(site / "sw.js").write_text(worker, encoding="utf-8")
(site / "version.txt").write_text(digest.hexdigest()[:16] + "\n")
PY

# The data is mostly Ogg music and a font, which gzip barely shrinks; the rest is compressed.
for f in "$next"/*.js "$next"/*.wasm "$next"/*.html "$next"/*.css "$next"/*.webmanifest; do gzip -9 -k -n "$f"; done
rm -rf "$site.old"
[ -d "$site" ] && mv "$site" "$site.old"
mv "$next" "$site"
rm -rf "$site.old"
