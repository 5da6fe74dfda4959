# shellcheck shell=bash
# Shell helpers shared by the real-window test scripts, which source this file: failing with a
# message, the program copied into a temporary folder and started from there, the program's
# windows found by caption and waited for (to come or to go), the main window waited for and
# focused, weights typed into the main window's grid and computed, screenshots taken once a
# window has stopped changing, pixel colours and pixel differences of screenshots.
# Expects `set -euo pipefail` in the script and xdotool and ImageMagick on the X server's side.

fail() { echo "FAIL: $*" >&2; exit 1; }

# Copies the executable into a fresh temporary folder, $work, removed on exit together with the
# processes in $pid and $wm (the program and a window manager, when started); the program runs
# on the X server in the C.UTF-8 locale. A second argument names the screenshot folder, $shots,
# created when missing.
copy_program() {
  if (($# > 1)); then
    shots=$2
    mkdir -p "$shots"
  fi
  work=$(mktemp -d)
  pid="" wm=""
  trap 'kill ${pid:-} ${wm:-} 2>/dev/null || true; rm -rf "$work"' EXIT
  cp "$1" "$work/Project1"
  export LC_ALL=C.UTF-8 QT_QPA_PLATFORM=xcb
}
# Starts Openbox, its process id into $wm, and waits up to TRIES tenths of a second (default 100)
# until it manages the screen; its output goes to $work/openbox.log, named when it does not start.
start_window_manager() {
  openbox --sm-disable >"$work/openbox.log" 2>&1 &
  wm=$!
  for _ in $(seq 1 "${1:-100}"); do
    wmctrl -m >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  fail "the window manager did not start: $(cat "$work/openbox.log")"
}
# Starts the copied program with the arguments, its process id into $pid.
start_program() {
  "$work/Project1" "$@" &
  pid=$!
}
# Ends the started program and waits for it.
stop_program() {
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  pid=""
}

# The visible windows whose caption holds the text, one id a line.
windows_named() { xdotool search --onlyvisible --name "$1" 2>/dev/null || true; }
# The first visible window whose caption holds the text, waited for up to TRIES tenths of a
# second (10 s when not given); empty when none came.
wait_for_window() {
  local found=""
  for _ in $(seq 1 "${2:-100}"); do
    found=$(windows_named "$1" | head -n 1)
    [[ -n "$found" ]] && break
    sleep 0.1
  done
  echo "$found"
}
# Succeeds once no visible window's caption holds the text, waiting up to TRIES tenths of a
# second (5 s when not given).
wait_until_gone() {
  for _ in $(seq 1 "${2:-50}"); do
    [[ -z $(windows_named "$1") ]] && return 0
    sleep 0.1
  done
  return 1
}
# Waits for the main window into $main, lets it settle for the pause in seconds (0.3 when not
# given) and gives it the keyboard focus.
focus_main_window() {
  main=$(wait_for_window 'Поиск минимального остова')
  [[ -n "$main" ]] || fail "the main window did not appear"
  sleep "${1:-0.3}"
  xdotool windowfocus --sync "$main" 2>/dev/null || true
}

# The centre of weight cell (column, row) in the main window, as "x y".
cell() { echo $((7 + 23 * $1 + 11)) $((46 + 20 * $2 + 10)); }
# Types the text into weight cell (column, row) of the main window and confirms it with Enter.
type_cell() {
  read -r x y < <(cell "$1" "$2")
  xdotool mousemove --window "$main" "$x" "$y" click 1
  sleep 0.1
  xdotool type --delay 30 "$3"
  xdotool key Return
  sleep 0.1
}
# Three weights above the diagonal: 1–2 (3), 1–3 (5), 2–3 (4); then the compute button, and the
# exchange file beside the executable shows that the compute ran.
compute_triangle() {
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
}

# A screenshot of a window into the file, taken once two in a row are the same, trying up to
# TRIES times (30 when not given) with the pause in seconds between (0.1 when not given).
settled_shot() {
  local previous="" now
  for _ in $(seq 1 "${3:-30}"); do
    import -window "$1" "$2"
    now=$(convert "$2" rgb:- | md5sum | cut -d' ' -f1)
    [[ "$now" == "$previous" ]] && return 0
    previous=$now
    sleep "${4:-0.1}"
  done
}
# How many pixels two screenshots differ in.
differing() { compare -metric AE "$1" "$2" null: 2>&1 || true; }
# The colour of one pixel of a screenshot, in window coordinates, as RRGGBB.
colour() { convert "$1" -format "%[hex:p{$2,$3}]" info:; }
