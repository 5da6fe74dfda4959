#!/usr/bin/env bash
# Runs a command on an X server of its own. Xvfb picks a free display number itself and reports
# it (-displayfd), so tests started at the same moment never race for one, as two `xvfb-run -a`
# can: both take the same number, and one test then finds no server or another test's.
#   own_x_server.sh WIDTHxHEIGHTxDEPTH COMMAND [ARGUMENT...]
set -uo pipefail
screen=${1:?screen size}
shift
work=$(mktemp -d)
xvfb=
stop_server() {
    if [[ -n $xvfb ]]; then
        kill "$xvfb" 2>/dev/null
        wait "$xvfb" 2>/dev/null
    fi
    xvfb=
}
trap 'stop_server; rm -rf "$work"' EXIT
# start_server: starts Xvfb and waits until it has told its display number and answers a client
# there. A server of another test that is still shutting down may hold the same display's
# abstract socket for a moment, where clients look first; a server that never answers is
# replaced by a fresh one.
start_server() {
    : >"$work/display"
    Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
    xvfb=$!
    local deadline=$((SECONDS + 60))
    while [[ ! -s $work/display ]] && ((SECONDS < deadline)) && kill -0 "$xvfb" 2>/dev/null; do
        sleep 0.05
    done
    [[ -s $work/display ]] || return 1
    display=":$(head -n 1 "$work/display")"
    local attempt
    for attempt in $(seq 50); do
        xdpyinfo -display "$display" >/dev/null 2>&1 && return 0
        kill -0 "$xvfb" 2>/dev/null || return 1
        sleep 0.1
    done
    return 1
}
display=
for attempt in 1 2 3; do
    start_server && break
    echo "own_x_server: Xvfb at ${display:-no display} could not be reached (attempt $attempt): $(cat "$work/xvfb.log")" >&2
    stop_server
    display=
done
if [[ -z $display ]]; then
    echo "own_x_server: no X server could be started" >&2
    exit 1
fi
DISPLAY=$display "$@"
status=$?
stop_server
exit "$status"
