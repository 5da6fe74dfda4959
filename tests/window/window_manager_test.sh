#!/usr/bin/env bash
# The real program under a window manager (Openbox on Xvfb): it starts maximized and active with
# the 4 x 4 "-" in the weight grid, as without one; restored, the window with the frame the
# manager reports (_NET_FRAME_EXTENTS) is 1024 x 768.
# Usage: window_manager_test.sh PROJECT1_EXECUTABLE SCREENSHOT_FOLDER   (on an X server of its own)
set -euo pipefail
# shellcheck source=window_helpers.sh
source "$(dirname "${BASH_SOURCE[0]}")/window_helpers.sh"
copy_program "${1:?executable}" "${2:?screenshot folder}"

start_window_manager
start_program
wid=""
for _ in $(seq 1 100); do
  wid=$(xdotool search --onlyvisible --name 'Поиск минимального остова' 2>/dev/null | head -n 1 || true)
  [[ -n "$wid" ]] && break
  sleep 0.1
done
[[ -n "$wid" ]] || fail "the window with the caption did not appear"

# Waits until the window's state property matches (or, with "normal", holds no maximized state).
wait_state() {
  for _ in $(seq 1 50); do
    state=$(xprop -id "$wid" _NET_WM_STATE)
    if [[ "$1" == maximized && "$state" == *MAXIMIZED_HORZ* ]] ||
       [[ "$1" == normal && "$state" != *MAXIMIZED* ]]; then
      return 0
    fi
    sleep 0.1
  done
  fail "the window is not $1: $state"
}
wait_state maximized
sleep 0.5
[[ "$(xdotool getwindowfocus)" == "$wid" ]] || fail "the window did not take the focus at start"
import -window "$wid" "$shots/wm-window-after-start.png"
# Cell (1, 1) is the current one; (2, 1) shows its "-" in navy.
dash=$(convert "$shots/wm-window-after-start.png" -crop "17x14+56+69" +repage txt:- |
  awk -F'[(),]' 'NR > 1 && $3 < 100 && $4 < 100 { n++ } END { print n + 0 }')
((dash >= 2)) || fail "weight cell (2, 1) shows no \"-\""

# The outer size: the client area and the frame extents (left, right, top, bottom); then the
# client size and the extents.
outer_size() {
  local width height extents left right top bottom
  read -r width height < <(xdotool getwindowgeometry --shell "$wid" | awk -F= '/^WIDTH/ {w=$2} /^HEIGHT/ {h=$2} END {print w, h}')
  extents=$(xprop -id "$wid" _NET_FRAME_EXTENTS | sed 's/.*= *//; s/,//g')
  read -r left right top bottom <<<"$extents"
  echo "$((width + left + right))x$((height + top + bottom)) client ${width}x${height}, frame $left $right $top $bottom"
}
maximized_frame=$(xprop -id "$wid" _NET_FRAME_EXTENTS | sed 's/.*= *//; s/,//g')
wmctrl -i -r "$wid" -b remove,maximized_vert,maximized_horz
wait_state normal
size=""
for _ in $(seq 1 50); do
  read -r size detail < <(outer_size)
  [[ "$size" == 1024x768 ]] && break
  sleep 0.1
done
[[ "$size" == 1024x768 ]] || fail "the restored window with its frame is $size ($detail; maximized, the frame was $maximized_frame)"
import -window root "$shots/wm-restored.png"
echo "window manager test passed"
