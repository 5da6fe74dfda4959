#!/usr/bin/env bash
# The pictures' menu from the keyboard in a real X window: with the focus in the weight grid, the
# menu key opens it, and so does Shift+F10; its first item «Разбор по шагам…» opens the teaching
# window. Two right presses on the source picture open no menu: each places its vertex, and the
# click on the compute button after them computes (the tree picture, white until then, is drawn).
# Usage: picture_menu_keys_test.sh PROJECT1_EXECUTABLE SCREENSHOT_FOLDER   (on an X server of its own)
set -euo pipefail
# shellcheck source=window_helpers.sh
source "$(dirname "${BASH_SOURCE[0]}")/window_helpers.sh"
copy_program "${1:?executable}" "${2:?screenshot folder}"

# Pixels of the tree picture (274, 297; 568 x 285 in the window) that are not white.
tree_ink() {
  import -window "$main" "$work/main.png"
  convert "$work/main.png" -crop 568x285+274+297 +repage txt:- |
    awk 'NR > 1 && $3 != "#FFFFFF" { n++ } END { print n + 0 }'
}

start_program
focus_main_window

for keys in Menu shift+F10; do
  xdotool key "$keys"
  sleep 0.5
  import -window root "$shots/picture-menu-$keys.png"
  xdotool key Down Return
  teaching=$(wait_for_window 'Разбор по шагам')
  [[ -n "$teaching" ]] || fail "$keys and the menu's first item did not open the teaching window"
  xdotool windowfocus --sync "$teaching" 2>/dev/null || true
  xdotool key Escape
  wait_until_gone 'Разбор по шагам' || fail "Escape did not close the teaching window"
  xdotool windowfocus --sync "$main" 2>/dev/null || true
  sleep 0.3
done

# The source picture stands at (274, 9); the compute button at (393, 594), 202 x 47.
(( $(tree_ink) == 0 )) || fail "the tree picture is drawn before any compute"
xdotool mousemove --window "$main" 320 60 click 3
sleep 0.2
xdotool mousemove --window "$main" 500 150 click 3
sleep 0.3
# Each press drew its vertex's blue dot ending at the pressed pixel.
import -window "$main" "$work/presses.png"
for at in 320,60 500,150; do
  colour=$(convert "$work/presses.png" -crop "1x1+${at%,*}+${at#*,}" +repage txt:- | awk 'NR == 2 { print $3 }')
  [[ "$colour" == "#0000FF" ]] || fail "the right press at $at placed no vertex (the pixel is $colour)"
done
xdotool mousemove --window "$main" 494 617 click 1
ink=0
for _ in $(seq 1 30); do
  sleep 0.1
  ink=$(tree_ink)
  ((ink > 0)) && break
done
import -window "$main" "$shots/picture-menu-after-right-presses.png"
((ink > 0)) || fail "the click on the compute button after two right presses computed nothing"
echo "picture menu keys test passed"
