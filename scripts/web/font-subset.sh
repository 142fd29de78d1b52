#!/usr/bin/env bash
# Cuts the UI font (WenQuanYi Micro Hei, 5 MB) to the characters the app can show: every
# character of the phrase tables and of the sources' own strings, plus printable ASCII and
# Latin-1, so the site carries a few hundred kilobytes of font. Uses Debian's fonttools (its
# subsetter, run through Debian's own python3).
#   scripts/web/font-subset.sh OUT.ttf
set -euo pipefail
cd "$(dirname "$0")/../.."
out=$1
font=/usr/share/fonts/truetype/wqy/wqy-microhei.ttc
chars=$(mktemp)
trap 'rm -f "$chars"' EXIT
/usr/bin/python3 - "$chars" <<'PY'
import json, pathlib, re, sys
seen = set(chr(c) for c in range(0x20, 0x7f)) | set(chr(c) for c in range(0xa0, 0x100))
def strings(value):
    if isinstance(value, str): yield value
    elif isinstance(value, dict):
        for k, v in value.items(): yield k; yield from strings(v)
    elif isinstance(value, list):
        for v in value: yield from strings(v)
for f in sorted(pathlib.Path("assets").rglob("*.json")):
    for s in strings(json.loads(f.read_text(encoding="utf-8"))): seen.update(s)
for pattern in ("*.cpp", "*.h"):
    for f in sorted(pathlib.Path("src").rglob(pattern)):
        text = f.read_text(encoding="utf-8")
        seen.update(c for c in text if ord(c) > 0x7f)
        # Characters the sources spell as escapes ("\u2197").
        seen.update(chr(int(h, 16)) for h in re.findall(r"\\u([0-9a-fA-F]{4})|\\U([0-9a-fA-F]{8})", text) for h in h if h)
seen.discard("\n")
pathlib.Path(sys.argv[1]).write_text("".join(sorted(seen)), encoding="utf-8")
PY
mkdir -p "$(dirname "$out")"
/usr/bin/python3 -m fontTools.subset "$font" --font-number=0 --text-file="$chars" --output-file="$out.tmp" \
  --layout-features='*' --notdef-outline --name-IDs='*' --hinting --drop-tables+=FFTM
mv "$out.tmp" "$out"
