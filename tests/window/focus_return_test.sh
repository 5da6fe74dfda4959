#!/usr/bin/env bash
# On an X server without a window manager, the keyboard focus comes back to the main window when
# a window of the program that held it closes: the error report of a wrong count closed by Enter,
# and the teaching window closed by Escape. Keys typed next reach the main window again.
# Usage: focus_return_test.sh PROJECT1_EXECUTABLE   (on an X server of its own)
set -euo pipefail
program=${1:?executable}
# shellcheck source=window_helpers.sh
source "$(dirname "${BASH_SOURCE[0]}")/window_helpers.sh"
copy_program "$program"
cp "$(dirname "$program")/libproject1_help.so" "$work/"
start_program

# Waits up to 5 s for the keyboard focus to be on the window.
focus_comes_to() {
  for _ in $(seq 1 50); do
    [[ "$(xdotool getwindowfocus 2>/dev/null)" == "$1" ]] && return 0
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
