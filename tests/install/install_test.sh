#!/usr/bin/env bash
# Installs the build into a fresh prefix and checks what lands there: the program's own folder,
# the launcher link, the desktop entry and the icon. Then starts the installed program with a
# fresh home, runtime and temporary folder, and checks that before anyone uses it, it has
# written nothing: not in its folder, not in the prefix, not in those folders.
#   install_test.sh CMAKE BUILD_DIR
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

prefix="$work/prefix with space"
"$cmake" --install "$build" --prefix "$prefix" >"$work/install.log" || { cat "$work/install.log"; fail "cmake --install failed"; }

exe=$prefix/lib/project1/Project1
[[ -f $exe && -x $exe ]] || fail "no executable at lib/project1/Project1"
[[ -L $prefix/bin/Project1 ]] || fail "bin/Project1 is not a link"
[[ $(readlink "$prefix/bin/Project1") == ../lib/project1/Project1 ]] || fail "bin/Project1 does not point at the program's folder"
[[ $(readlink -f "$prefix/bin/Project1") == $(readlink -f "$exe") ]] || fail "bin/Project1 does not resolve to the program"
# Everything the executable needs comes from the system, nothing from the build tree.
if ldd "$exe" | grep -q "not found"; then ldd "$exe"; fail "unresolved libraries"; fi
if ldd "$exe" | grep -qF "$build"; then fail "the installed program loads libraries from the build tree"; fi

entry=$prefix/share/applications/project1.desktop
[[ -f $entry ]] || fail "no desktop entry"
expect_line() { grep -qxF -- "$1" "$entry" || { cat "$entry"; fail "desktop entry lacks the line: $1"; }; }
expect_line "[Desktop Entry]"
expect_line "Type=Application"
expect_line "Name=Поиск минимального остова"
expect_line "Exec=\"$prefix/bin/Project1\""
expect_line "Icon=project1"
expect_line "Categories=Education;Math;"
if command -v desktop-file-validate >/dev/null; then desktop-file-validate "$entry" || fail "desktop entry does not validate"; fi

icon=$prefix/share/icons/hicolor/64x64/apps/project1.png
[[ -f $icon ]] || fail "no icon at share/icons/hicolor/64x64/apps/project1.png"
# A PNG signature, then an IHDR chunk of 64 x 64 pixels.
header=$(od -An -tx1 -N24 "$icon" | tr -d ' \n')
[[ ${header:0:16} == 89504e470d0a1a0a ]] || fail "the icon is not a PNG"
[[ ${header:24:8} == 49484452 ]] || fail "the icon has no IHDR chunk first"
[[ ${header:32:16} == 0000004000000040 ]] || fail "the icon is not 64 x 64 (IHDR $header)"
# Made from the badge: not one flat colour, so the conversion really drew it.
[[ $(stat -c %s "$icon") -gt 1000 ]] || fail "the icon is suspiciously small"

# Start it as a person would, through the launcher, in fresh surroundings.
home=$work/home runtime=$work/runtime tmp=$work/tmp
mkdir -p "$home" "$runtime" "$tmp"
chmod 700 "$runtime"
find "$prefix" -printf '%P %s %T@\n' | sort >"$work/before"
(
    cd "$work"
    exec env -i PATH=/usr/bin:/bin HOME="$home" XDG_RUNTIME_DIR="$runtime" TMPDIR="$tmp" \
        XDG_CACHE_HOME="$home/.cache" QT_QPA_PLATFORM=offscreen "$prefix/bin/Project1" >"$work/out.log" 2>&1
) &
program_pid=$!
sleep 1
kill -0 "$program_pid" 2>/dev/null || { cat "$work/out.log"; fail "the installed program ended on its own within 1 s"; }
kill "$program_pid"
wait "$program_pid" 2>/dev/null || true
program_pid=

find "$prefix" -printf '%P %s %T@\n' | sort >"$work/after"
diff -u "$work/before" "$work/after" || fail "starting the program changed the prefix"
for folder in "$home" "$runtime" "$tmp"; do
    [[ -z $(ls -A "$folder") ]] || { find "$folder"; fail "starting the program wrote into $folder"; }
done
leftovers=$(ls -A "$work" | grep -vxE 'prefix with space|home|runtime|tmp|before|after|out.log|install.log' || true)
[[ -z $leftovers ]] || fail "starting the program wrote into its working folder: $leftovers"
echo "installed and started cleanly from $prefix"
