#!/usr/bin/env bash
# The teaching window in a real X window, as a person opens it: after a compute, the button
# «Разбор по шагам» opens it; the arrow keys step through the run and Home goes back to the very
# picture of the start; Escape closes it and F5 in the main window opens the same window again;
# a right click on the tree picture offers «Разбор по шагам…», which opens it too. Screenshots go
# to the given folder.
# Usage: teaching_window_test.sh PROJECT1_EXECUTABLE SCREENSHOT_FOLDER   (on an X server of its own)
set -euo pipefail
# shellcheck source=window_helpers.sh
source "$(dirname "${BASH_SOURCE[0]}")/window_helpers.sh"
copy_program "${1:?executable}" "${2:?screenshot folder}"
start_program

focus_main_window
compute_triangle

# «Разбор по шагам» at 640, 594, 202 x 47.
xdotool mousemove --window "$main" 741 617 click 1
teaching=$(wait_for_window 'Разбор по шагам')
[[ -n "$teaching" ]] || fail "the button did not open the teaching window"
[[ $(xdotool getwindowname "$teaching") == "Разбор по шагам — минимальный остов" ]] ||
  fail "teaching window caption is '$(xdotool getwindowname "$teaching")'"
xdotool windowfocus --sync "$teaching" 2>/dev/null || true
sleep 0.3
settled_shot "$teaching" "$shots/teaching-start.png"

# Prim on the triangle: two steps and the end. Each arrow press changes the picture, in thousands
# of pixels; the slider's tick marks may differ in a few pixels between two paints of one step.
previous="$shots/teaching-start.png"
for step in 1 2 3; do
  xdotool key Right
  settled_shot "$teaching" "$shots/teaching-step-$step.png"
  changed=$(differing "$previous" "$shots/teaching-step-$step.png")
  (( changed > 1000 )) || fail "step $step changed only $changed pixels"
  previous="$shots/teaching-step-$step.png"
done
xdotool key Left
settled_shot "$teaching" "$shots/teaching-back.png"
(( $(differing "$shots/teaching-step-2.png" "$shots/teaching-back.png") < 100 )) ||
  fail "Left did not go back to the second step"
xdotool key Home
settled_shot "$teaching" "$shots/teaching-home.png"
(( $(differing "$shots/teaching-start.png" "$shots/teaching-home.png") < 100 )) ||
  fail "Home did not bring back the picture of the start"

# Escape closes it, here with the focus moved off the picture by Tab; F5 in the main window opens
# the same one again, with the picture holding the focus.
xdotool key Tab
sleep 0.2
xdotool key Escape
wait_until_gone 'Разбор по шагам' || fail "Escape did not close the teaching window"
xdotool windowfocus --sync "$main" 2>/dev/null || true
xdotool mousemove --window "$main" 40 15 click 1  # on the label «Узлов», which does nothing
sleep 0.2
xdotool key F5
teaching=$(wait_for_window 'Разбор по шагам')
[[ -n "$teaching" ]] || fail "F5 did not open the teaching window again"
[[ $(windows_named 'Разбор по шагам' | wc -l) -eq 1 ]] || fail "more than one teaching window"
# The same window: it comes back at the step it was left at, the start.
settled_shot "$teaching" "$shots/teaching-again.png"
(( $(differing "$shots/teaching-start.png" "$shots/teaching-again.png") < 100 )) ||
  fail "F5 did not bring back the window as it was left"
# The keys step at once: Right shows the first step as it was shown before.
xdotool key Right
settled_shot "$teaching" "$shots/teaching-again-step.png"
(( $(differing "$shots/teaching-step-1.png" "$shots/teaching-again-step.png") < 100 )) ||
  fail "Right did not step after F5 opened the window again"

# A right click on the tree picture (274, 297) offers the window as its first item.
xdotool windowfocus --sync "$teaching" 2>/dev/null || true
xdotool key Escape
wait_until_gone 'Разбор по шагам' || fail "Escape did not close the teaching window the second time"
xdotool mousemove --window "$main" 420 440 click 3
sleep 0.5
import -window root "$shots/teaching-context-menu.png"
xdotool key Down Return
teaching=$(wait_for_window 'Разбор по шагам')
[[ -n "$teaching" ]] || fail "the picture's context menu did not open the window"
import -window "$teaching" "$shots/teaching-window.png"
stop_program
echo "teaching window test passed"
