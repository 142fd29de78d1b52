#!/usr/bin/env bash
# Runs a program under an X server of its own (Xvfb, 1280x1024). xvfb-run -a takes the first free
# display from a start number; runs on one busy machine that start from the same number race for
# it and may end up sharing a server that then goes away, so the start is drawn from this
# process's id.
exec xvfb-run -a -n $(($$ % 5000 + 100)) -s "-screen 0 1280x1024x24" "$@"
