#!/usr/bin/env bash
# The teaching window on a 1024 x 768 screen under a window manager (Openbox on Xvfb), as on a
# classroom projector: opened by F5, it lies inside the screen with the frame the manager gives
# it (_NET_FRAME_EXTENTS), its stepper row included.
# Usage: teaching_window_fit_test.sh PROJECT1_EXECUTABLE SCREENSHOT_FOLDER   (run under xvfb-run)
set -euo pipefail
program=${1:?executable}
shots=${2:?screenshot folder}
mkdir -p "$shots"
work=$(mktemp -d)
pid="" wm=""
trap 'kill $pid $wm 2>/dev/null || true; rm -rf "$work"' EXIT
cp "$program" "$work/Project1"
export LC_ALL=C.UTF-8 QT_QPA_PLATFORM=xcb

fail() { echo "FAIL: $*" >&2; exit 1; }

openbox --sm-disable >/dev/null 2>&1 &
wm=$!
for _ in $(seq 1 100); do
  wmctrl -m >/dev/null 2>&1 && break
  sleep 0.1
done
wmctrl -m >/dev/null 2>&1 || fail "the window manager did not start"

"$work/Project1" &
pid=$!
find_window() {
  local found=""
  for _ in $(seq 1 100); do
    found=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1 || true)
    [[ -n "$found" ]] && break
    sleep 0.1
  done
  echo "$found"
}
main=$(find_window 'Поиск минимального остова')
[[ -n "$main" ]] || fail "the main window did not appear"
sleep 0.5
xdotool windowfocus --sync "$main" 2>/dev/null || true
xdotool key F5
teaching=$(find_window 'Разбор по шагам')
[[ -n "$teaching" ]] || fail "F5 did not open the teaching window"

# The window with its frame: left, top, right and bottom edges on the screen.
outer() {
  local x y width height left right top bottom
  eval "$(xdotool getwindowgeometry --shell "$teaching" | grep -E '^(X|Y|WIDTH|HEIGHT)=')"
  read -r left right top bottom < <(xprop -id "$teaching" _NET_FRAME_EXTENTS | sed 's/.*= *//; s/,//g')
  echo "$((X - left)) $((Y - top)) $((X + WIDTH + right)) $((Y + HEIGHT + bottom))"
}
edges=""
for _ in $(seq 1 50); do
  edges=$(outer 2>/dev/null || true)
  read -r l t r b <<<"${edges:-0 0 9999 9999}"
  ((l >= 0 && t >= 0 && r <= 1024 && b <= 768)) && break
  sleep 0.1
done
import -window root "$shots/teaching-window-1024x768.png"
read -r l t r b <<<"$edges"
((l >= 0 && t >= 0 && r <= 1024 && b <= 768)) ||
  fail "the teaching window with its frame spans $l,$t to $r,$b on a 1024 x 768 screen"
echo "teaching window fit test passed"
