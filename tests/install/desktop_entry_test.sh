#!/usr/bin/env bash
# The desktop entry's Exec line for prefixes with the characters the entry format reserves:
# installs into each, checks the line against the text worked out by hand from the format's
# quoting rules, validates the entry with desktop-file-validate, and starts it with GLib's own
# launcher (gio launch), which must reach the installed launcher. The installed program is
# replaced by the print_args stand-in first, which writes down where it runs from.
# CMake takes a backslash in an install prefix for a folder separator, so a prefix with one is
# made by moving an installed tree there and writing its entry with desktop_entry.cmake, the
# script the install itself runs.
#   desktop_entry_test.sh CMAKE BUILD_DIR PRINT_ARGS
set -uo pipefail
cmake=${1:?cmake}
build=${2:?build folder}
fake=${3:?print_args}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
    echo "FAIL [$row]: $*" >&2
    failures=$((failures + 1))
}

# Each row: a name, how the prefix is made (install, moved), the prefix below the work folder,
# and the Exec value that the format asks for, with W standing for the work folder. Inside double quotes " ` $ \ take a backslash,
# % is doubled, then every backslash is doubled once more for the string value. A path with a
# % goes through /bin/sh, since GLib looks a program up before it undoes the %%.
rows=(
    "space and quote" install 'a b"c' '"W/a b\\"c/bin/Project1"'
    "dollar and backquote" install 'a$HOME`id`' '"W/a\\$HOME\\`id\\`/bin/Project1"'
    "percent sign" install '100%' '/bin/sh -c "exec \\"\\$0\\"" "W/100%%/bin/Project1"'
    "backslash" moved 'a\b\\c' '"W/a\\\\b\\\\\\\\c/bin/Project1"'
    "every reserved character" moved 'p %f "q" $x \y' '/bin/sh -c "exec \\"\\$0\\"" "W/p %%f \\"q\\" \\$x \\\\y/bin/Project1"'
)

for ((i = 0; i < ${#rows[@]}; i += 4)); do
    row=${rows[i]}
    how=${rows[i + 1]}
    prefix=$work/${rows[i + 2]}
    expected=${rows[i + 3]/W/$work}
    entry=$prefix/share/applications/project1.desktop
    target=$prefix
    [[ $how == moved ]] && target=$work/plain
    if ! "$cmake" --install "$build" --prefix "$target" >"$work/install.log" 2>&1; then
        cat "$work/install.log"
        fail "cmake --install failed"
        continue
    fi
    if [[ $how == moved ]]; then
        mv "$target" "$prefix"
        # Written beside, as CMake would take the backslash in the entry's own path apart too.
        "$cmake" -DPROJECT1_PREFIX="$prefix" -DPROJECT1_ENTRY="$work/entry" -P "$build/packaging/desktop_entry.cmake" ||
            fail "desktop_entry.cmake failed"
        mv "$work/entry" "$entry"
    fi
    exec_line=$(grep '^Exec=' "$entry")
    [[ $exec_line == "Exec=$expected" ]] || fail "the entry says [$exec_line], not [Exec=$expected]"
    desktop-file-validate "$entry" || fail "desktop-file-validate refuses the entry"

    cp "$fake" "$prefix/lib/project1/Project1"
    home=$work/home-$((i / 4))
    mkdir -p "$home"
    rm -f "$work/out"
    env -i PATH=/usr/bin:/bin HOME="$home" PRINT_ARGS_OUT="$work/out" gio launch "$entry" 2>"$work/err" ||
        fail "gio launch failed: $(cat "$work/err")"
    for _ in $(seq 100); do
        [[ -s $work/out ]] && break
        sleep 0.05
    done
    sleep 0.1
    items=()
    [[ -f $work/out ]] && mapfile -d '' items <"$work/out"
    [[ ${items[0]-} == "$home/.local/share/project1/Project1" ]] ||
        fail "the entry did not start the launcher of $prefix (the program ran from [${items[0]-}])"
    [[ ${#items[@]} -eq 3 ]] || fail "the entry passed arguments: ${items[*]:3}"
done

if [[ $failures -gt 0 ]]; then
    echo "$failures failure(s)" >&2
    exit 1
fi
echo "desktop entry: every prefix gives a valid entry that starts"
