#!/usr/bin/env bash
# The window's own icon, as the X server holds it: starts the program in a real X window and
# reads its _NET_WM_ICON property, which must carry the icon at every size up to 128 px and no
# other, each pixel for pixel the PNG drawn at build time (decoded here by ImageMagick). Larger
# icons the desktop takes from the installed theme icons.
#   window_icon_test.sh PROGRAM ICON_DIR        (on an X server of its own)
set -euo pipefail
program=${1:?program}
icons=${2:?icon folder}
sizes=(16 32 48 64 128)

work=$(mktemp -d)
program_pid=
cleanup() {
    if [[ -n $program_pid ]]; then kill "$program_pid" 2>/dev/null || true; fi
    rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

mkdir -p "$work/home" "$work/runtime" "$work/tmp"
chmod 700 "$work/runtime"
HOME=$work/home XDG_RUNTIME_DIR=$work/runtime TMPDIR=$work/tmp QT_QPA_PLATFORM=xcb "$program" \
    >"$work/out.log" 2>&1 &
program_pid=$!
window=
for _ in $(seq 100); do
    window=$(xdotool search --name 'Поиск минимального остова' 2>/dev/null | head -1 || true)
    [[ -n $window ]] && break
    kill -0 "$program_pid" 2>/dev/null || { cat "$work/out.log"; fail "the program ended before its window showed"; }
    sleep 0.1
done
[[ -n $window ]] || fail "no window within 10 s"

# One number per line: for each icon its width, its height, then its pixels as ARGB. The
# program gives the icon right after it shows the window, so the property may follow the window
# by a moment.
for _ in $(seq 50); do
    xprop -len 4000000 -id "$window" -notype -f _NET_WM_ICON 32c ' = $0+\n' _NET_WM_ICON >"$work/raw"
    grep -q '^_NET_WM_ICON = [0-9]' "$work/raw" && break
    sleep 0.1
done
grep -q '^_NET_WM_ICON = [0-9]' "$work/raw" || fail "the window has no icon: $(head -c 200 "$work/raw")"
sed 's/^_NET_WM_ICON = //' "$work/raw" | tr ',' '\n' | tr -d ' ' | grep -v '^$' >"$work/property"

# Splits the property into one file per icon, named by its size.
awk -v dir="$work" '
    state == 0 { w = $1; state = 1; next }
    state == 1 { h = $1; left = w * h; file = dir "/icon-" w "x" h; printf "" > file; state = 2; next }
    state == 2 { print > file; if (--left == 0) { close(file); state = 0 } }
    END { if (state != 0) { print "truncated icon " w "x" h > "/dev/stderr"; exit 1 } }
' "$work/property" || fail "the property is cut short"

for size in "${sizes[@]}"; do
    got=$work/icon-${size}x${size}
    [[ -f $got ]] || fail "no ${size} x ${size} icon on the window (has: $(cd "$work" && ls icon-* | tr '\n' ' '))"
    # The PNG's pixels as ARGB numbers, one per line, in the same order (rows from the top).
    convert "$icons/project1-$size.png" -depth 8 RGBA:- | od -An -v -tu1 |
        awk '{ for (i = 1; i <= NF; i++) { b[n++ % 4] = $i; if (n % 4 == 0) printf "%.0f\n", b[3] * 16777216 + b[0] * 65536 + b[1] * 256 + b[2] } }' \
            >"$work/expected-$size"
    cmp -s "$got" "$work/expected-$size" || fail "the ${size} x ${size} icon on the window differs from project1-$size.png"
done
expected=$(for size in "${sizes[@]}"; do echo "icon-${size}x${size}"; done | sort)
[[ $(cd "$work" && ls icon-* | sort) == "$expected" ]] ||
    fail "the window carries other icons than ${sizes[*]} px: $(cd "$work" && ls icon-* | tr '\n' ' ')"
echo "the window carries the program's icon at ${sizes[*]} px"
