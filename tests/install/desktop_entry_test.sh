#!/usr/bin/env bash
# The desktop entry's Exec line for prefixes with the characters the entry format reserves:
# installs into each, checks the line against the text worked out by hand from the format's
# quoting rules, validates the entry with desktop-file-validate, and starts it with GLib's own
# launcher (gio launch), without a file and with one, which must reach the installed launcher
# with the file as its one argument. The installed program is replaced by the print_args
# stand-in first, which writes down where it runs from. The graph files' MIME type is installed
# too: with its database built, GLib names a .ostov file, and a file that starts as one without
# the extension, by that type, and the entry offers to open it.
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
    "space and quote" install 'a b"c' '"W/a b\\"c/bin/Project1" %f'
    "dollar and backquote" install 'a$HOME`id`' '"W/a\\$HOME\\`id\\`/bin/Project1" %f'
    "percent sign" install '100%' '/bin/sh -c "exec \\"\\$0\\" \\"\\$@\\"" "W/100%%/bin/Project1" %f'
    "backslash" moved 'a\b\\c' '"W/a\\\\b\\\\\\\\c/bin/Project1" %f'
    "every reserved character" moved 'p %f "q" $x \y' '/bin/sh -c "exec \\"\\$0\\" \\"\\$@\\"" "W/p %%f \\"q\\" \\$x \\\\y/bin/Project1" %f'
)
# The file each entry is started with: a space, a quote and a dollar sign that no layer may take apart.
graph_file="$work/урок 1 \"\$x\".ostov"
printf 'ОСТОВ 1\nВершин: 1\nВеса:\n-\n' >"$graph_file"

# Starts the entry with GLib's launcher, with the given files; `items` gets what the stand-in
# wrote down: where it ran from, its tag, its argv[0] and its arguments.
launch() {
    local entry=$1 home=$2
    shift 2
    rm -f "$work/out"
    env -i PATH=/usr/bin:/bin HOME="$home" PRINT_ARGS_OUT="$work/out" gio launch "$entry" "$@" 2>"$work/err" ||
        fail "gio launch failed: $(cat "$work/err")"
    for _ in $(seq 100); do
        [[ -s $work/out ]] && break
        sleep 0.05
    done
    sleep 0.1
    items=()
    [[ -f $work/out ]] && mapfile -d '' items <"$work/out"
}

# The installed MIME type: its file, the database built from it, the types GLib then gives files.
check_mime_type() {
    local prefix=$1 entry=$2
    local package=$prefix/share/mime/packages/org.example.project1.xml
    [[ -f $package ]] || { fail "no MIME type file $package"; return; }
    xmllint --noout "$package" || fail "the MIME type file is no well-formed XML"
    grep -qxF 'MimeType=application/x-ostov;' "$entry" || fail "the entry does not offer to open application/x-ostov"
    mkdir -p "$work/mime"
    cp -r "$prefix/share/mime/packages" "$work/mime/"
    update-mime-database "$work/mime" >"$work/mime.log" 2>&1 || fail "update-mime-database: $(cat "$work/mime.log")"
    grep -qx 'application/x-ostov' "$work/mime/types" || fail "the database lacks application/x-ostov"
    grep -qF 'application/x-ostov:*.ostov' "$work/mime/globs2" || fail "the database lacks the glob *.ostov"
    grep -qF 'application/x-ostov:project1' "$work/mime/icons" || fail "the database lacks the type's icon"
    cp "$graph_file" "$work/no-extension"
    printf '1;2\n2;1\n' >"$work/matrix.txt"
    local file type want
    for file in "$graph_file:application/x-ostov" "$work/no-extension:application/x-ostov" "$work/matrix.txt:text/plain"; do
        want=${file##*:}
        file=${file%:*}
        type=$(env -i PATH=/usr/bin:/bin HOME="$work" XDG_DATA_HOME="$work/none" XDG_DATA_DIRS="$work" \
            gio info -a standard::content-type "$file" | sed -n 's/^ *standard::content-type: //p')
        [[ $type == "$want" ]] || fail "GLib takes $file for [$type], not [$want]"
    done
}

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
    launch "$entry" "$home"
    [[ ${items[0]-} == "$home/.local/share/project1/Project1" ]] ||
        fail "the entry did not start the launcher of $prefix (the program ran from [${items[0]-}])"
    [[ ${#items[@]} -eq 3 ]] || fail "the entry passed arguments: ${items[*]:3}"
    launch "$entry" "$home" "$graph_file"
    [[ ${#items[@]} -eq 4 && ${items[3]} == "$graph_file" ]] ||
        fail "the entry started with a file passed [${items[*]:3}], not [$graph_file]"
    [[ $i -eq 0 ]] && check_mime_type "$prefix" "$entry"
done

if [[ $failures -gt 0 ]]; then
    echo "$failures failure(s)" >&2
    exit 1
fi
echo "desktop entry: every prefix gives a valid entry that starts"
