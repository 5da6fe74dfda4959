#!/usr/bin/env bash
# The help window under a window manager (Openbox on Xvfb) fits, frame included, inside the
# free area of the screen: on a 1024 x 768 screen, where the manager's title bar would push a
# window of the preferred size over the bottom edge, and at Qt's scale factor 2 on 1920 x 1200.
# Usage: help_fit_test.sh PROJECT1_EXECUTABLE SCALE_FACTOR SCREENSHOT   (on an X server of its own)
set -euo pipefail
program=${1:?executable}
scale=${2:?scale factor}
shot=${3:?screenshot file}
mkdir -p "$(dirname "$shot")"
# shellcheck source=window_helpers.sh
source "$(dirname "${BASH_SOURCE[0]}")/window_helpers.sh"
copy_program "$program"
cp "$(dirname "$program")"/*.so "$work/" 2>/dev/null || true
export QT_SCALE_FACTOR=$scale

start_window_manager 300

start_program
main=$(wait_for_window 'Поиск минимального остова')
[[ -n "$main" ]] || fail "the main window did not appear"
sleep 0.5
# The help picture stands at (859, 37) in the window's content, 75 x 65 logical pixels.
xdotool mousemove --window "$main" $(((859 + 30) * scale)) $(((37 + 30) * scale)) click 1
help=$(wait_for_window 'Справка по работе с программой нахождения минимального остова')
[[ -n "$help" ]] || fail "the help window did not open"

# The free area of the screen (the manager's work area) and the window with its frame, in
# device pixels; the frame comes from the manager's _NET_FRAME_EXTENTS (left, right, top, bottom).
read -r area_x area_y area_w area_h < <(xprop -root _NET_WORKAREA | sed 's/.*= *//; s/,//g' | cut -d' ' -f1-4)
outer=""
for _ in $(seq 1 50); do
  sleep 0.1
  extents=$(xprop -id "$help" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= *//p' | tr -d ,)
  [[ -n "$extents" ]] || continue
  read -r left right top bottom <<<"$extents"
  read -r X Y WIDTH HEIGHT < <(xwininfo -id "$help" | awk -F: '/Absolute upper-left X/ {x=$2} /Absolute upper-left Y/ {y=$2} /^ *Width/ {w=$2} /^ *Height/ {h=$2} END {print x+0, y+0, w+0, h+0}')
  outer="$((X - left)) $((Y - top)) $((WIDTH + left + right)) $((HEIGHT + top + bottom))"
  read -r ox oy ow oh <<<"$outer"
  ((ox >= area_x && oy >= area_y && ox + ow <= area_x + area_w && oy + oh <= area_y + area_h)) && break
done
import -window root "$shot"
[[ -n "$outer" ]] || fail "the manager reported no frame for the help window"
read -r ox oy ow oh <<<"$outer"
((ox >= area_x && oy >= area_y && ox + ow <= area_x + area_w && oy + oh <= area_y + area_h)) ||
  fail "the help window with its frame ($ow x $oh at $ox, $oy) passes the free area ($area_w x $area_h at $area_x, $area_y)"
# It still uses the room: no smaller than needed.
((ow * 10 >= area_w * 8 || ow >= 960 * scale)) || fail "the help window is only $ow px wide"
echo "help window fits: $ow x $oh at $ox, $oy in $area_w x $area_h"
