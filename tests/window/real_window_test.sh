#!/usr/bin/env bash
# The real program in a real X window, used as a person would: it starts, its window appears
# with its caption, weights are typed into the grid, the compute button is pressed, and the
# exchange file appears beside the executable. Screenshots go to the given folder.
# Usage: real_window_test.sh PROJECT1_EXECUTABLE SCREENSHOT_FOLDER   (run under xvfb-run)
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

wid=""
for _ in $(seq 1 100); do
  wid=$(xdotool search --onlyvisible --name 'Поиск минимального остова' 2>/dev/null | head -n 1 || true)
  [[ -n "$wid" ]] && break
  sleep 0.1
done
[[ -n "$wid" ]] || fail "the window with the caption did not appear"
name=$(xdotool getwindowname "$wid")
[[ "$name" == "Поиск минимального остова.Алгоритм Краскала." ]] || fail "caption is '$name'"
sleep 0.5
import -window "$wid" "$shots/window-after-start.png"

# Cell (column, row) of the weight grid: 23 x 20 px cells after the header column and row.
cell() { echo $((7 + 23 * $1 + 11)) $((46 + 20 * $2 + 10)); }
type_cell() {
  read -r x y < <(cell "$1" "$2")
  xdotool mousemove --window "$wid" "$x" "$y" click 1
  sleep 0.1
  xdotool type --delay 30 "$3"
  xdotool key Return
  sleep 0.1
}
xdotool windowfocus --sync "$wid" 2>/dev/null || true
type_cell 2 1 3
type_cell 3 1 '$A'
type_cell 4 3 007
type_cell 4 2 12

# The compute button "Просчитать результат" at 393, 594, 202 x 47.
xdotool mousemove --window "$wid" 494 617 click 1
for _ in $(seq 1 50); do
  [[ -s "$work/in.krs" ]] && break
  sleep 0.1
done
sleep 0.5
[[ -f "$work/in.krs" ]] || fail "in.krs was not written beside the executable"
actual=$(od -An -tx1 -v "$work/in.krs" | tr -d ' \n')
want=$(printf '%s' \
  e7030000 03000000 0a000000 e7030000 \
  03000000 e7030000 e7030000 0c000000 \
  0a000000 e7030000 e7030000 07000000 \
  e7030000 0c000000 07000000 e7030000)
[[ "$actual" == "$want" ]] || fail "in.krs holds $actual, expected $want"
import -window "$wid" "$shots/window-after-compute.png"
kill "$pid"
wait "$pid" 2>/dev/null || true
echo "real window test passed"
