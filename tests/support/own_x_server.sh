#!/usr/bin/env bash
# Runs a command on an X server of its own. Xvfb picks a free display number itself and reports
# it (-displayfd), so tests started at the same moment never race for one, as two `xvfb-run -a`
# can: both take the same number, and one test then finds no server or another test's.
# -noreset: by default the server resets when its last client leaves and drops every connection
# still being set up, so a program starting while a short `xdotool search` or `wmctrl -m` ends
# finds no display.
#   own_x_server.sh WIDTHxHEIGHTxDEPTH COMMAND [ARGUMENT...]
set -uo pipefail
screen=${1:?screen size}
shift
work=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -noreset 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb=$!
stop_server() {
    kill "$xvfb" 2>/dev/null
    wait "$xvfb" 2>/dev/null
    rm -rf "$work"
}
deadline=$((SECONDS + 60))
while [[ ! -s $work/display ]] && ((SECONDS < deadline)) && kill -0 "$xvfb" 2>/dev/null; do
    sleep 0.05
done
if [[ ! -s $work/display ]]; then
    echo "own_x_server: Xvfb did not start: $(cat "$work/xvfb.log")" >&2
    stop_server
    exit 1
fi
DISPLAY=":$(head -n 1 "$work/display")" "$@"
status=$?
if ((status != 0)); then
    echo "own_x_server: the command failed on DISPLAY=:$(head -n 1 "$work/display"), Xvfb $(kill -0 "$xvfb" 2>/dev/null && echo still running || echo gone); its output:" >&2
    cat "$work/xvfb.log" >&2
fi
stop_server
exit "$status"
