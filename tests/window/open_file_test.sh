#!/usr/bin/env bash
# `Project1 FILE` in a real X window: the program started with a graph file shows its weights in
# the grid, computes them (the exchange file beside the executable holds them) and draws the
# vertices where the file places them; started with a file that does not open, it shows the error
# report naming the file, and the window stays usable behind it.
# Usage: open_file_test.sh PROJECT1_EXECUTABLE SCREENSHOT_FOLDER   (run on an X server)
set -euo pipefail
# shellcheck source=window_helpers.sh
source "$(dirname "${BASH_SOURCE[0]}")/window_helpers.sh"
copy_program "${1:?executable}" "${2:?screenshot folder}"

# The first visible window whose caption holds the text, waited for up to 30 s.
find_window() { wait_for_window "$1" 300; }
# Navy text pixels inside weight cell (column, row) of a screenshot, without the cell's lines.
text_pixels() {
  convert "$1" -crop "17x14+$((7 + 23 * $2 + 3))+$((46 + 20 * $3 + 3))" +repage txt:- |
    awk -F'[(),]' 'NR > 1 && $3 < 100 && $4 < 100 && $5 > 80 { n++ } END { print n + 0 }'
}

cat >"$work/урок 1.ostov" <<'GRAPH'
ОСТОВ 1
Название: Треугольник
Вершин: 3
Веса:
 -  12 3
12  -  5
 3  5  -
Положения:
100 50
400 60
250 200
GRAPH

start_program "$work/урок 1.ostov"
wid=$(find_window 'Поиск минимального остова')
[[ -n "$wid" ]] || fail "the window did not appear"
[[ "$(xdotool getwindowname "$wid")" == "Поиск минимального остова.Алгоритм Краскала." ]] ||
  fail "the caption changed to '$(xdotool getwindowname "$wid")'"

for _ in $(seq 1 200); do
  [[ -f "$work/in.krs" && $(stat -c %s "$work/in.krs") -eq 36 ]] && break
  sleep 0.1
done
[[ -f "$work/in.krs" ]] || fail "the file's graph was not computed: no in.krs beside the executable"
actual=$(od -An -tx1 -v "$work/in.krs" | tr -d ' \n')
want=$(printf '%s' e7030000 0c000000 03000000 0c000000 e7030000 05000000 03000000 05000000 e7030000)
[[ "$actual" == "$want" ]] || fail "in.krs holds $actual, expected $want"

# Vertex 1 at (100, 50) and vertex 3 at (250, 200) of the source picture (at 274, 9): the square's
# blue corner and lime inside; the picture's corner stays white (no vertex at (0, 0)).
placed() {
  [[ $(colour "$1" 374 59) == 0000FF && $(colour "$1" 376 61) == 00FF00 &&
     $(colour "$1" 524 209) == 0000FF && $(colour "$1" 526 211) == 00FF00 &&
     $(colour "$1" 276 11) == FFFFFF ]]
}
deadline=$((SECONDS + 20))
until import -window "$wid" "$shots/window-opened-file.png" && placed "$shots/window-opened-file.png"; do
  ((SECONDS < deadline)) || fail "the vertices are not where the file places them"
  sleep 0.1
done
# The weights stand in the grid: "12" and "3" take more ink than the "-" beside them.
shot=$shots/window-opened-file.png
dash=$(text_pixels "$shot" 2 2)
(($(text_pixels "$shot" 2 1) > dash + 8)) || fail "cell (2, 1) does not show 12"
(($(text_pixels "$shot" 1 3) > dash + 2)) || fail "cell (1, 3) does not show 3"
(($(text_pixels "$shot" 3 3) <= dash + 2)) || fail "cell (3, 3) shows more than \"-\""
stop_program

# A file that does not open: the report names it, above the window.
rm -f "$work/in.krs"
start_program "$work/missing.ostov"
report=$(find_window '^Project1$')
[[ -n "$report" ]] || fail "no error report for a missing file"
wid=$(find_window 'Поиск минимального остова')
[[ -n "$wid" ]] || fail "the window did not appear behind the report"
import -window "$report" "$shots/report-missing-file.png"
xdotool windowfocus --sync "$report" 2>/dev/null || true
xdotool key Return
wait_until_gone '^Project1$' 100 || fail "the report did not close with Enter"
[[ ! -f "$work/in.krs" ]] || fail "a compute ran although the file did not open"
stop_program
echo "open file test passed"
