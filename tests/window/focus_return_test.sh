#!/usr/bin/env bash
# On an X server without a window manager, the keyboard focus comes back to the main window when
# a window of the program that held it closes: the error report of a wrong count closed by Enter,
# and the teaching window closed by Escape. Keys typed next reach the main window again.
# Usage: focus_return_test.sh PROJECT1_EXECUTABLE   (on an X server of its own)
set -euo pipefail
program=${1:?executable}
work=$(mktemp -d)
trap 'kill "$pid" 2>/dev/null || true; rm -rf "$work"' EXIT
cp "$program" "$work/Project1"
cp "$(dirname "$program")/libproject1_help.so" "$work/"
export LC_ALL=C.UTF-8 QT_QPA_PLATFORM=xcb

"$work/Project1" &
pid=$!

fail() { echo "FAIL: $*" >&2; exit 1; }

# The first visible window whose caption holds the text, waited for up to 10 s.
wait_for_window() {
  local found=""
  for _ in $(seq 1 100); do
    found=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1 || true)
    [[ -n "$found" ]] && break
    sleep 0.1
  done
  echo "$found"
}
# Waits up to 5 s for the keyboard focus to be on the window.
focus_comes_to() {
  for _ in $(seq 1 50); do
    [[ "$(xdotool getwindowfocus 2>/dev/null)" == "$1" ]] && return 0
    sleep 0.1
  done
  return 1
}
wait_until_gone() {
  for _ in $(seq 1 50); do
    [[ -z $(xdotool search --onlyvisible --name "$1" 2>/dev/null || true) ]] && return 0
    sleep 0.1
  done
  return 1
}

main=$(wait_for_window 'Поиск минимального остова')
[[ -n "$main" ]] || fail "the main window did not appear"
focus_comes_to "$main" || fail "the main window did not take the focus at start"

# Tab twice: from the weight grid over the result grid into the count box; a wrong count.
xdotool key Tab Tab ctrl+a
xdotool type abc
xdotool key Return
report=$(wait_for_window '^Project1$')
[[ -n "$report" ]] || fail "no error report for the count 'abc'"
focus_comes_to "$report" || fail "the error report did not take the focus"
xdotool key Return
wait_until_gone '^Project1$' || fail "Enter did not close the error report"
focus_comes_to "$main" || fail "the focus did not come back to the main window after the error report"

# The focus is back in the main window: F5 typed now opens the teaching window.
xdotool key F5
teaching=$(wait_for_window 'Разбор по шагам')
[[ -n "$teaching" ]] || fail "F5 typed after the error report did not open the teaching window"
focus_comes_to "$teaching" || fail "the teaching window did not take the focus"
xdotool key Escape
wait_until_gone 'Разбор по шагам' || fail "Escape did not close the teaching window"
focus_comes_to "$main" || fail "the focus did not come back to the main window after the teaching window"
xdotool key F5
[[ -n $(wait_for_window 'Разбор по шагам') ]] || fail "F5 after the teaching window closed went nowhere"
echo "focus returns to the main window"
