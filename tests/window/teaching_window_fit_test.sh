#!/usr/bin/env bash
# The teaching window on a 1024 x 768 screen under a window manager (Openbox on Xvfb), as on a
# classroom projector: opened by F5, it lies inside the screen with the frame the manager gives
# it (_NET_FRAME_EXTENTS), its stepper row included.
# Usage: teaching_window_fit_test.sh PROJECT1_EXECUTABLE SCREENSHOT_FOLDER   (run under xvfb-run)
set -euo pipefail
# shellcheck source=window_helpers.sh
source "$(dirname "${BASH_SOURCE[0]}")/window_helpers.sh"
copy_program "${1:?executable}" "${2:?screenshot folder}"

start_window_manager

start_program
focus_main_window 0.5
xdotool key F5
teaching=$(wait_for_window 'Разбор по шагам')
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
