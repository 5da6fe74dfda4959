#!/usr/bin/env bash
# The real program in a real X window, used as a person would: it starts on an X server without
# a window manager, its window appears with its caption and size, active, with the 4 x 4 "-" in
# the weight grid and the focus at (1, 1) before any click; the first click (on the help picture)
# opens the help; weights are typed into the grid, the compute button is pressed, and the
# exchange file appears beside the executable, and both pictures show the graphs at the pixels the
# drawing rules fix. Screenshots go to the given folder.
# Usage: real_window_test.sh PROJECT1_EXECUTABLE SCREENSHOT_FOLDER   (on an X server of its own)
set -euo pipefail
# shellcheck source=window_helpers.sh
source "$(dirname "${BASH_SOURCE[0]}")/window_helpers.sh"
program=${1:?executable}
copy_program "$program" "${2:?screenshot folder}"
# The help's library goes with the program, which looks for it beside itself.
cp "$(dirname "$program")/libproject1_help.so" "$work/"
start_program

# Takes screenshots of the window into the file until the check passes on one, for up to 20 s:
# the deadlines here are generous, since a sanitizer build on two busy cores starts, opens its
# help and draws many times slower than a plain one.
shoot_until() {
  local window=$1 file=$2 check=$3
  local deadline=$((SECONDS + 20))
  while ((SECONDS < deadline)); do
    import -window "$window" "$file"
    "$check" "$file" && return 0
    sleep 0.1
  done
  return 1
}
# Image1 at 274, 9 and Image2 at 274, 297, each 568 x 285: white at start, corner to corner.
pictures_white() {
  local x y
  for x in 274 841; do
    for y in 9 293 297 581; do
      [[ $(colour "$1" "$x" "$y") == FFFFFF ]] || return 1
    done
  done
}

wid=$(wait_for_window 'Поиск минимального остова' 300)
[[ -n "$wid" ]] || fail "the window with the caption did not appear"
name=$(xdotool getwindowname "$wid")
[[ "$name" == "Поиск минимального остова.Алгоритм Краскала." ]] || fail "caption is '$name'"
shoot_until "$wid" "$shots/window-after-start.png" pictures_white || fail "the pictures are not white after start"

# The window is 1024 x 768 at 126, 80: with no window manager there is no frame to count.
geometry=$(xdotool getwindowgeometry "$wid" | tr -s ' ' | tr '\n' ' ')
[[ "$geometry" == *"Position: 126,80 "* && "$geometry" == *"Geometry: 1024x768"* ]] ||
  fail "window geometry is $geometry"
# Nobody clicked, yet the window asked for and got the keyboard focus.
[[ "$(xdotool getwindowfocus)" == "$wid" ]] || fail "the window did not take the focus at start"

# Counts the pixels of one kind inside a grid cell: cell (column, row) of the grid whose top
# edge is at `top`, without its lines. Kinds: text (navy), light (the text on the highlight),
# highlight (the current cell's selection colour).
pixels() {
  local kind=$1 top=$2 column=$3 row=$4
  convert "$shots/window-after-start.png" -crop "17x14+$((7 + 23 * column + 3))+$((top + 20 * row + 3))" \
    +repage txt:- | awk -F'[(),]' -v kind="$kind" '
      NR > 1 && kind == "text" && $3 < 100 && $4 < 100 { n++ }
      NR > 1 && kind == "light" && $3 > 200 && $4 > 200 && $5 > 200 { n++ }
      NR > 1 && kind == "highlight" && $3 < 100 && $4 > 100 && $5 > 150 { n++ }
      END { print n + 0 }'
}
for column in 1 2 3 4; do
  for row in 1 2 3 4; do
    if ((column == 1 && row == 1)); then
      (($(pixels highlight 46 1 1) > 150)) || fail "the current cell is not at (1, 1) or not highlighted"
      (($(pixels light 46 1 1) >= 2)) || fail "cell (1, 1) shows no \"-\""
    else
      (($(pixels text 46 "$column" "$row") >= 2)) || fail "weight cell ($column, $row) shows no \"-\""
    fi
    (($(pixels text 293 "$column" "$row") == 0)) || fail "result cell ($column, $row) is not empty"
  done
done

# Keys typed before any click go to the weight grid's cell (1, 1).
xdotool type --delay 30 5
xdotool key Return

# The first click of the session, on the help picture at 859, 37 (75 x 65), opens the help.
xdotool mousemove --window "$wid" 895 65 click 1
help=""
for _ in $(seq 1 300); do
  help=$(xdotool search --onlyvisible --name 'Справка по работе с программой' 2>/dev/null | head -n 1 || true)
  [[ -n "$help" ]] && break
  sleep 0.1
done
[[ -n "$help" ]] || fail "the first click on the help picture did not open the help"
# Painted once it shows more than its background: the page's text and pictures.
help_painted() { (($(convert "$1" -format %k info:) > 16)); }
shoot_until "$help" "$shots/help-window.png" help_painted || fail "the help window shows no page"
# The help opens at 960 x 700 where the screen has room (the X server's screen is 1280 x 1024).
help_geometry=$(xdotool getwindowgeometry "$help" | tr -s ' ' | tr '\n' ' ')
[[ "$help_geometry" == *"Geometry: 960x700"* ]] || fail "help window geometry is $help_geometry"

# Cell (column, row) of the weight grid: 23 x 20 px cells after the header column and row.
cell() { echo $((7 + 23 * $1 + 11)) $((46 + 20 * $2 + 10)); }
type_cell() {
  read -r x y < <(cell "$1" "$2")
  xdotool mousemove --window "$wid" "$x" "$y" click 1
  xdotool type --delay 30 "$3"
  xdotool key Return
}
# The help window has the focus now and stands over the main window; back to the main window.
xdotool windowraise "$wid"
xdotool windowfocus --sync "$wid" 2>/dev/null || true
type_cell 2 1 3
type_cell 3 1 '$A'
type_cell 4 3 007
type_cell 4 2 12

# The compute button "Просчитать результат" at 393, 594, 202 x 47.
xdotool mousemove --window "$wid" 494 617 click 1
for _ in $(seq 1 200); do
  [[ -f "$work/in.krs" && $(stat -c %s "$work/in.krs") -eq 64 ]] && break
  sleep 0.1
done
[[ -f "$work/in.krs" ]] || fail "in.krs was not written beside the executable"
actual=$(od -An -tx1 -v "$work/in.krs" | tr -d ' \n')
want=$(printf '%s' \
  05000000 03000000 0a000000 e7030000 \
  03000000 e7030000 e7030000 0c000000 \
  0a000000 e7030000 e7030000 07000000 \
  e7030000 0c000000 07000000 e7030000)
[[ "$actual" == "$want" ]] || fail "in.krs holds $actual, expected $want"
# The first layout of a run puts vertex 1 at (0, 7) and vertex 2 at (404, 46): blue outline,
# lime inside, white around. The edge 2-4 (weight 12, not in the tree) runs from (411, 53) to
# (156, 44) through (326, 50): drawn in the given graph, absent from the tree.
drawn() {
  local -a expect=(
    274 16 0000FF 276 28 00FF00 289 16 FFFFFF 692 69 0000FF 600 59 0000FF
    274 304 0000FF 276 316 00FF00 289 304 FFFFFF 692 357 0000FF 600 347 FFFFFF)
  local i
  for ((i = 0; i < ${#expect[@]}; i += 3)); do
    [[ $(colour "$1" "${expect[i]}" "${expect[i + 1]}") == "${expect[i + 2]}" ]] || return 1
  done
}
shoot_until "$wid" "$shots/window-after-compute.png" drawn || fail "the pictures do not show the drawn graphs"
stop_program
echo "real window test passed"
