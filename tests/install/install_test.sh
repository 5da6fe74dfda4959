#!/usr/bin/env bash
# Installs the build into a fresh prefix and checks what lands there: the program's own folder
# with the launcher beside the program, the launcher link, the desktop entry, the icons and the
# metainfo, every file recorded in install_manifest.txt. Then starts the installed program
# through the link, as a person would, with a fresh home, runtime and temporary folder: it must
# run from its copy in the home's program folder and write nothing else anywhere. Last, removing
# the manifest's files must leave no file in the prefix.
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
launcher=$prefix/lib/project1/project1-launcher
for file in "$exe" "$launcher"; do
    [[ -f $file && -x $file ]] || fail "no executable at ${file#"$prefix/"}"
    # Everything it needs comes from the system, nothing from the build tree.
    if ldd "$file" | grep -q "not found"; then ldd "$file"; fail "unresolved libraries"; fi
    if ldd "$file" | grep -qF "$build"; then fail "${file#"$prefix/"} loads libraries from the build tree"; fi
done
[[ -L $prefix/bin/Project1 ]] || fail "bin/Project1 is not a link"
[[ $(readlink "$prefix/bin/Project1") == ../lib/project1/project1-launcher ]] || fail "bin/Project1 does not point at the launcher in the program's folder"
[[ $(readlink -f "$prefix/bin/Project1") == $(readlink -f "$launcher") ]] || fail "bin/Project1 does not resolve to the launcher"

# The manifest names exactly the files and links in the prefix.
manifest=$build/install_manifest.txt
(cd "$prefix" && find . ! -type d | sed "s|^\.|$prefix|" | sort) >"$work/installed"
sort "$manifest" >"$work/recorded"
diff -u "$work/recorded" "$work/installed" || fail "install_manifest.txt does not list exactly the installed files"

entry=$prefix/share/applications/project1.desktop
[[ -f $entry ]] || fail "no desktop entry"
expect_line() { grep -qxF -- "$1" "$entry" || { cat "$entry"; fail "desktop entry lacks the line: $1"; }; }
expect_line "[Desktop Entry]"
expect_line "Type=Application"
expect_line "Name=Поиск минимального остова"
expect_line "Exec=\"$prefix/bin/Project1\" %f"
expect_line "MimeType=application/x-ostov;"
expect_line "Icon=project1"
expect_line "Categories=Education;Math;"
desktop-file-validate "$entry" || fail "desktop entry does not validate"

for size in 16 32 48 64 128 256; do
    icon=$prefix/share/icons/hicolor/${size}x${size}/apps/project1.png
    [[ -f $icon ]] || fail "no icon at share/icons/hicolor/${size}x${size}/apps/project1.png"
    [[ $(identify -format '%m %w %h' "$icon") == "PNG $size $size" ]] || fail "$icon is not a $size x $size PNG"
    # A drawing with edges in several colours and smooth edges, not a flat square.
    [[ $(identify -format '%k' "$icon") -gt 20 ]] || fail "$icon has hardly any colours"
done

# The metainfo, with the desktop entry and icons it refers to, as AppStream tools see the tree.
appstreamcli validate-tree --pedantic --no-net "$prefix" || fail "the installed tree does not validate as AppStream"
[[ -f $prefix/share/doc/project1/copyright ]] || fail "no licence in share/doc/project1"

# Start it through the link in fresh surroundings.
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
copy=$home/.local/share/project1/Project1
# One generous deadline for the copy and the start (well within the test's time limit): a
# sanitizer build on two busy cores takes many seconds to copy itself and bring its window up.
deadline=$((SECONDS + 60))
while ((SECONDS < deadline)); do
    [[ $(readlink "/proc/$program_pid/exe" 2>/dev/null) == "$copy" ]] && break
    kill -0 "$program_pid" 2>/dev/null || break
    sleep 0.1
done
[[ $(readlink "/proc/$program_pid/exe" 2>/dev/null) == "$copy" ]] || { cat "$work/out.log"; fail "the program does not run from $copy"; }
# Started once its main thread waits in poll (syscall 7, or ppoll, 271): the window is up and the
# event loop idles.
idle=
while ((SECONDS < deadline)); do
    read -r call _ <"/proc/$program_pid/syscall" 2>/dev/null || break
    [[ $call == 7 || $call == 271 ]] && { idle=yes; break; }
    sleep 0.1
done
kill -0 "$program_pid" 2>/dev/null || { cat "$work/out.log"; fail "the installed program ended on its own"; }
[[ -n $idle ]] || { cat "$work/out.log"; fail "the installed program never reached its event loop"; }
kill "$program_pid"
wait "$program_pid" 2>/dev/null || true
program_pid=

cmp -s "$copy" "$exe" || fail "the copy differs from the installed program"
find "$prefix" -printf '%P %s %T@\n' | sort >"$work/after"
diff -u "$work/before" "$work/after" || fail "starting the program changed the prefix"
# The home holds the copy of the program and of the libraries it loads on demand, nothing else.
expected_copies=$(cd "$prefix/lib/project1" && find . -maxdepth 1 -type f \( -name Project1 -o -name '*.so' \) |
    sed 's|^\./|./.local/share/project1/|' | sort)
[[ $(cd "$home" && find . ! -type d | sort) == "$expected_copies" ]] || { find "$home"; fail "starting the program wrote into the home besides the copies"; }
for folder in "$runtime" "$tmp"; do
    [[ -z $(ls -A "$folder") ]] || { find "$folder"; fail "starting the program wrote into $folder"; }
done
leftovers=$(ls -A "$work" | grep -vxE 'prefix with space|home|runtime|tmp|before|after|out.log|install.log|installed|recorded' || true)
[[ -z $leftovers ]] || fail "starting the program wrote into its working folder: $leftovers"

# Removing what the manifest lists leaves no file behind.
while IFS= read -r file || [[ -n $file ]]; do
    rm -f -- "$file"
done <"$manifest"
remaining=$(find "$prefix" ! -type d)
[[ -z $remaining ]] || fail "left after removing the manifest's files: $remaining"
echo "installed, started and removed cleanly from $prefix"
