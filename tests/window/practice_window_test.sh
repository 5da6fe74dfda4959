#!/usr/bin/env bash
# Practice mode in a real X window: after a compute the teaching window opens, F6 switches to
# «Решать самому» with the focus in the field «Ребро», and picks typed there are judged at once:
# a wrong one shows the verdict in its dark red, a right one in its dark green, and the tree grows
# in the picture; Tab and Space answer «Дерево готово». Screenshots go to the given folder.
# Usage: practice_window_test.sh PROJECT1_EXECUTABLE SCREENSHOT_FOLDER   (on an X server)
set -euo pipefail
program=${1:?executable}
shots=${2:?screenshot folder}
mkdir -p "$shots"
work=$(mktemp -d)
trap 'kill "$pid" 2>/dev/null || true; rm -rf "$work"' EXIT
cp "$program" "$work/Project1"
export LC_ALL=C.UTF-8 QT_QPA_PLATFORM=xcb

"$work/Project1" &
pid=$!

fail() { echo "FAIL: $*" >&2; exit 1; }

windows_named() { xdotool search --onlyvisible --name "$1" 2>/dev/null || true; }
wait_for_window() {
  local found=""
  for _ in $(seq 1 100); do
    found=$(windows_named "$1" | head -n 1)
    [[ -n "$found" ]] && break
    sleep 0.1
  done
  echo "$found"
}
# A screenshot of a window into the file, taken once the window has stopped changing (a wrong
# pick blinks for about a second first).
settled_shot() {
  local previous="" now
  for _ in $(seq 1 40); do
    import -window "$1" "$2"
    now=$(convert "$2" rgb:- | md5sum | cut -d' ' -f1)
    [[ "$now" == "$previous" ]] && return 0
    previous=$now
    sleep 0.15
  done
}
# How many pixels of a screenshot have the colour (within a few per cent): the verdict's ink.
pixels_of() {
  convert "$1" -alpha off -fuzz 4% -fill black +opaque "$2" -fill white -opaque "$2" -format '%[fx:round(mean*w*h)]' info:
}
differing() { compare -metric AE "$1" "$2" null: 2>&1 || true; }
right_ink='#006B4A'
wrong_ink='#B03A00'

main=$(wait_for_window 'Поиск минимального остова')
[[ -n "$main" ]] || fail "the main window did not appear"
sleep 0.3
xdotool windowfocus --sync "$main" 2>/dev/null || true

# Three weights above the diagonal: 1–2 (3), 1–3 (5), 2–3 (4); then the compute button.
cell() { echo $((7 + 23 * $1 + 11)) $((46 + 20 * $2 + 10)); }
type_cell() {
  read -r x y < <(cell "$1" "$2")
  xdotool mousemove --window "$main" "$x" "$y" click 1
  sleep 0.1
  xdotool type --delay 30 "$3"
  xdotool key Return
  sleep 0.1
}
type_cell 2 1 3
type_cell 3 1 5
type_cell 3 2 4
xdotool mousemove --window "$main" 494 617 click 1
for _ in $(seq 1 50); do
  [[ -s "$work/in.krs" ]] && break
  sleep 0.1
done
[[ -s "$work/in.krs" ]] || fail "the compute did not run"
sleep 0.3

xdotool mousemove --window "$main" 741 617 click 1
teaching=$(wait_for_window 'Разбор по шагам')
[[ -n "$teaching" ]] || fail "the button did not open the teaching window"
xdotool windowfocus --sync "$teaching" 2>/dev/null || true
sleep 0.3
settled_shot "$teaching" "$shots/practice-replay.png"

xdotool key F6
sleep 0.3
settled_shot "$teaching" "$shots/practice-start.png"
(( $(differing "$shots/practice-replay.png" "$shots/practice-start.png") > 1000 )) ||
  fail "F6 did not switch to practice"
(( $(pixels_of "$shots/practice-start.png" "$wrong_ink") == 0 )) || fail "a verdict before any pick"

# Prim from 1: 1–3 (5) is wrong while 1–2 (3) crosses the cut.
xdotool type --delay 40 "1-3"
xdotool key Return
settled_shot "$teaching" "$shots/practice-wrong.png"
wrong=$(pixels_of "$shots/practice-wrong.png" "$wrong_ink")
(( wrong > 20 )) || fail "the wrong pick shows $wrong pixels of its colour"
(( $(pixels_of "$shots/practice-wrong.png" "$right_ink") == 0 )) || fail "a wrong pick looks right"

xdotool type --delay 40 "1 2"
xdotool key Return
settled_shot "$teaching" "$shots/practice-right.png"
right=$(pixels_of "$shots/practice-right.png" "$right_ink")
(( right > 20 )) || fail "the right pick shows $right pixels of its colour"
(( $(pixels_of "$shots/practice-right.png" "$wrong_ink") == 0 )) || fail "a right pick looks wrong"

# 2–3 (4) finishes the tree: the picture changes again; then «Дерево готово», after the field.
xdotool type --delay 40 "2-3"
xdotool key Return
settled_shot "$teaching" "$shots/practice-tree.png"
(( $(differing "$shots/practice-right.png" "$shots/practice-tree.png") > 200 )) ||
  fail "the second right pick did not change the window"
(( $(pixels_of "$shots/practice-tree.png" "$right_ink") > 20 )) || fail "the second pick is not right"
xdotool key Tab space
settled_shot "$teaching" "$shots/practice-done.png"
(( $(differing "$shots/practice-tree.png" "$shots/practice-done.png") > 200 )) ||
  fail "«Дерево готово» did not answer"
(( $(pixels_of "$shots/practice-done.png" "$right_ink") > 20 )) || fail "«Дерево готово» is not right"
kill "$pid"
wait "$pid" 2>/dev/null || true
echo "practice window test passed"
