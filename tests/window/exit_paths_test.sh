#!/usr/bin/env bash
# The real program with its help open, ended the hard ways on a real X server: SIGTERM, SIGINT
# and SIGHUP end it cleanly with status 128 + the signal, and a lost X connection (the server
# killed) ends it with Qt's status 1, not a crash; either way its help folder is gone.
# Usage: exit_paths_test.sh PROJECT1_EXECUTABLE
set -euo pipefail
program=${1:?executable}
work=$(mktemp -d)
xvfb=""
pid=""
cleanup() {
  [[ -n "$pid" ]] && kill -9 "$pid" 2>/dev/null || true
  [[ -n "$xvfb" ]] && kill -9 "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
cp "$program" "$work/Project1"
# The help's library goes with the program, which looks for it beside itself.
cp "$(dirname "$program")/libproject1_help.so" "$work/"
mkdir "$work/tmp" "$work/runtime"
chmod 700 "$work/runtime"
export LC_ALL=C.UTF-8 QT_QPA_PLATFORM=xcb TMPDIR="$work/tmp" XDG_RUNTIME_DIR="$work/runtime"

fail() { echo "FAIL: $*" >&2; exit 1; }

start_server() {
  exec 3>"$work/display"
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb=$!
  exec 3>&-
  local deadline=$((SECONDS + 20))
  while ((SECONDS < deadline)); do
    [[ -s "$work/display" ]] && break
    sleep 0.05
  done
  [[ -s "$work/display" ]] || fail "Xvfb did not start"
  export DISPLAY=":$(head -n 1 "$work/display")"
  # A server of another test that is still shutting down may hold the same display's abstract
  # socket for a moment, where clients look first: wait until this one answers there.
  local answered=""
  for _ in $(seq 100); do
    xdpyinfo >/dev/null 2>&1 && { answered=yes; break; }
    sleep 0.1
  done
  [[ -n "$answered" ]] || fail "the X server at $DISPLAY does not answer"
}

# Starts the program, opens its help with F1 and waits until the help folder is there. The
# deadlines are generous: on busy cores the program takes many seconds to show its window.
start_with_help() {
  "$work/Project1" 2>"$work/stderr" &
  pid=$!
  local wid="" deadline=$((SECONDS + 30))
  while ((SECONDS < deadline)); do
    wid=$(xdotool search --onlyvisible --name 'Поиск минимального остова' 2>/dev/null | head -n 1 || true)
    [[ -n "$wid" ]] && break
    sleep 0.1
  done
  [[ -n "$wid" ]] || fail "the window did not appear ($(kill -0 "$pid" 2>/dev/null && echo running || echo ended)); $(cat "$work/stderr")"
  sleep 0.3
  xdotool key --window "$wid" F1
  deadline=$((SECONDS + 30))
  while ((SECONDS < deadline)); do
    xdotool search --onlyvisible --name 'Справка по работе с программой' >/dev/null 2>&1 && break
    sleep 0.1
  done
  folder=$(find "$TMPDIR" -maxdepth 1 -name 'project1-help-*' | head -n 1)
  [[ -n "$folder" && -f "$folder/help.qhc" ]] || fail "the help did not open"
}

# Waits at most 20 s for the program to end and sets `status` to its exit status.
wait_for_program() {
  local deadline=$((SECONDS + 20))
  while ((SECONDS < deadline)); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$pid" 2>/dev/null && fail "the program did not end"
  status=0
  wait "$pid" || status=$?
  pid=""
}

for signal in TERM INT HUP; do
  start_server
  start_with_help
  kill -s "$signal" "$pid"
  wait_for_program
  expected=$((128 + $(kill -l "$signal")))
  [[ "$status" == "$expected" ]] || fail "SIG$signal: status $status, not $expected; $(cat "$work/stderr")"
  [[ ! -e "$folder" ]] || fail "SIG$signal: the help folder $folder was left behind"
  kill "$xvfb"; wait "$xvfb" 2>/dev/null || true; xvfb=""
done

for round in 1 2 3; do
  start_server
  start_with_help
  kill -9 "$xvfb"; wait "$xvfb" 2>/dev/null || true; xvfb=""
  wait_for_program
  [[ "$status" == 1 ]] || fail "X connection lost (round $round): status $status; $(cat "$work/stderr")"
  [[ ! -e "$folder" ]] || fail "X connection lost (round $round): the help folder $folder was left behind"
done

leftovers=$(find "$TMPDIR" -mindepth 1 | head -n 5)
[[ -z "$leftovers" ]] || fail "left in the temporary folder: $leftovers"
echo "exit paths: all clean"
