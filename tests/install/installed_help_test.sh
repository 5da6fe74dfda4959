#!/usr/bin/env bash
# The installed program started through its launcher in a real X window, as a student would:
# it runs from its copy in the home's program folder and, run from there, still opens its help
# (F1) with the page painted, so nothing the help needs is missing beside the copy.
#   installed_help_test.sh CMAKE BUILD_DIR        (on an X server of its own)
set -euo pipefail
cmake=${1:?cmake}
build=${2:?build folder}

work=$(mktemp -d)
program_pid=
cleanup() {
    if [[ -n $program_pid ]]; then kill "$program_pid" 2>/dev/null || true; fi
    rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

prefix=$work/prefix
"$cmake" --install "$build" --prefix "$prefix" >"$work/install.log" || { cat "$work/install.log"; fail "cmake --install failed"; }

home=$work/home
mkdir -p "$home" "$work/runtime" "$work/tmp"
chmod 700 "$work/runtime"
env -i PATH=/usr/bin:/bin DISPLAY="$DISPLAY" XAUTHORITY="${XAUTHORITY-}" HOME="$home" XDG_RUNTIME_DIR="$work/runtime" TMPDIR="$work/tmp" \
    LC_ALL=C.UTF-8 QT_QPA_PLATFORM=xcb "$prefix/bin/Project1" >"$work/out.log" 2>&1 &
program_pid=$!

# find_window NAME: the first visible window of that name, waited for up to 10 s.
find_window() {
    local window=
    for _ in $(seq 100); do
        window=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1 || true)
        [[ -n $window ]] && break
        kill -0 "$program_pid" 2>/dev/null || { cat "$work/out.log" >&2; fail "the program ended"; }
        sleep 0.1
    done
    echo "$window"
}

window=$(find_window 'Поиск минимального остова')
[[ -n $window ]] || { cat "$work/out.log"; fail "the window did not appear"; }
copy=$home/.local/share/project1/Project1
[[ $(readlink "/proc/$program_pid/exe") == "$copy" ]] || fail "the program does not run from $copy"

xdotool key --clearmodifiers F1
help=$(find_window 'Справка по работе с программой')
[[ -n $help ]] || { cat "$work/out.log"; fail "F1 did not open the help from the copy"; }
[[ $(xdotool getwindowpid "$help") == "$program_pid" ]] || fail "the help window is not the program's"
painted=
for _ in $(seq 50); do
    import -window "$help" "$work/help.png"
    (($(convert "$work/help.png" -format %k info:) > 16)) && { painted=yes; break; }
    sleep 0.1
done
[[ -n $painted ]] || fail "the help window shows no page"
echo "the copy in $home opened its help"
