#!/usr/bin/env bash
# x_desktop.sh <command...>: runs the command on the end-to-end tests' private desktop (Xvfb with
# icewm, a private home), for tests of what only a real X server and a window manager do, such
# as minimising a window. Everything is ended, and its files removed, when the command ends.
set -u
source "$(dirname "$0")/../e2e/harness.sh"
trap 'exit 143' TERM INT

for tool in Xvfb icewm xprop xdotool; do
    command -v "$tool" >/dev/null || { log "x_desktop.sh: $tool is not installed"; exit 1; }
done
start_desktop || exit 1
"$@"
