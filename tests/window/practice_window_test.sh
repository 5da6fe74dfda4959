#!/usr/bin/env bash
# Practice mode in a real X window: after a compute the teaching window opens, F6 switches to
# «Решать самому» with the focus in the field «Ребро», and picks typed there are judged at once:
# a wrong one shows the verdict in its dark red, a right one in its dark green, and the tree grows
# in the picture; Tab and Space answer «Дерево готово». Screenshots go to the given folder.
# Usage: practice_window_test.sh PROJECT1_EXECUTABLE SCREENSHOT_FOLDER   (on an X server)
set -euo pipefail
# shellcheck source=window_helpers.sh
source "$(dirname "${BASH_SOURCE[0]}")/window_helpers.sh"
copy_program "${1:?executable}" "${2:?screenshot folder}"
start_program

# A screenshot taken once the window has stopped changing, waiting longer than usual: a wrong
# pick blinks for about a second first.
practice_shot() { settled_shot "$1" "$2" 40 0.15; }
# How many pixels of a screenshot have the colour (within a few per cent): the verdict's ink.
pixels_of() {
  convert "$1" -alpha off -fuzz 4% -fill black +opaque "$2" -fill white -opaque "$2" -format '%[fx:round(mean*w*h)]' info:
}
right_ink='#006B4A'
wrong_ink='#B03A00'

focus_main_window
compute_triangle

xdotool mousemove --window "$main" 741 617 click 1
teaching=$(wait_for_window 'Разбор по шагам')
[[ -n "$teaching" ]] || fail "the button did not open the teaching window"
xdotool windowfocus --sync "$teaching" 2>/dev/null || true
sleep 0.3
practice_shot "$teaching" "$shots/practice-replay.png"

xdotool key F6
sleep 0.3
practice_shot "$teaching" "$shots/practice-start.png"
(( $(differing "$shots/practice-replay.png" "$shots/practice-start.png") > 1000 )) ||
  fail "F6 did not switch to practice"
(( $(pixels_of "$shots/practice-start.png" "$wrong_ink") == 0 )) || fail "a verdict before any pick"

# Prim from 1: 1–3 (5) is wrong while 1–2 (3) crosses the cut.
xdotool type --delay 40 "1-3"
xdotool key Return
practice_shot "$teaching" "$shots/practice-wrong.png"
wrong=$(pixels_of "$shots/practice-wrong.png" "$wrong_ink")
(( wrong > 20 )) || fail "the wrong pick shows $wrong pixels of its colour"
(( $(pixels_of "$shots/practice-wrong.png" "$right_ink") == 0 )) || fail "a wrong pick looks right"

xdotool type --delay 40 "1 2"
xdotool key Return
practice_shot "$teaching" "$shots/practice-right.png"
right=$(pixels_of "$shots/practice-right.png" "$right_ink")
(( right > 20 )) || fail "the right pick shows $right pixels of its colour"
(( $(pixels_of "$shots/practice-right.png" "$wrong_ink") == 0 )) || fail "a right pick looks wrong"

# 2–3 (4) finishes the tree: the picture changes again; then «Дерево готово», after the field.
xdotool type --delay 40 "2-3"
xdotool key Return
practice_shot "$teaching" "$shots/practice-tree.png"
(( $(differing "$shots/practice-right.png" "$shots/practice-tree.png") > 200 )) ||
  fail "the second right pick did not change the window"
(( $(pixels_of "$shots/practice-tree.png" "$right_ink") > 20 )) || fail "the second pick is not right"
xdotool key Tab space
practice_shot "$teaching" "$shots/practice-done.png"
(( $(differing "$shots/practice-tree.png" "$shots/practice-done.png") > 200 )) ||
  fail "«Дерево готово» did not answer"
(( $(pixels_of "$shots/practice-done.png" "$right_ink") > 20 )) || fail "«Дерево готово» is not right"
stop_program
echo "practice window test passed"
