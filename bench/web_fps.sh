#!/usr/bin/env bash
# Each game's frame rate in headless Chromium at 720x1280 while its bot plays (see web_start.sh).
exec "$(dirname "$0")/web_start.sh" --fps
