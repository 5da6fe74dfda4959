#!/usr/bin/env bash
# The Debian package: builds it with `cpack -G DEB` from this build folder, then checks through
# dpkg-deb its file list (the program and launcher under /usr/lib/project1, the link on
# /usr/bin, the desktop entry naming /usr/bin/Project1 and opening the graph files, their MIME
# type, the icons, the metainfo, the licence)
# and its dependencies: the package of every shared library the executables load, as dpkg
# finds it on this machine, plus the fonts, Qt SQL's SQLite driver and Qt's translations.
# Then installs it into an empty dpkg root, starts it there as an unprivileged user (its copy
# must land in that user's home), and removes it: nothing but dpkg's own records may be left.
#   deb_test.sh CPACK_CONFIG
set -euo pipefail
config=${1:?CPackConfig.cmake}

work=$(mktemp -d)
program_pid=
cleanup() {
    if [[ -n $program_pid ]]; then kill "$program_pid" 2>/dev/null || true; fi
    rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cpack -G DEB --config "$config" -B "$work/out" >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log"; fail "cpack failed"; }
debs=("$work"/out/*.deb)
[[ ${#debs[@]} -eq 1 && -f ${debs[0]} ]] || fail "cpack made no single .deb: ${debs[*]}"
deb=${debs[0]}

# The file list, links with their targets.
dpkg-deb -c "$deb" | awk '{ $1 = $2 = $3 = $4 = $5 = ""; sub(/^ +/, ""); print }' | sort >"$work/files"
sort >"$work/expected" <<'EOF'
./usr/
./usr/bin/
./usr/bin/Project1 -> ../lib/project1/project1-launcher
./usr/lib/
./usr/lib/project1/
./usr/lib/project1/Project1
./usr/lib/project1/libproject1_help.so
./usr/lib/project1/libproject1_svg.so
./usr/lib/project1/project1-launcher
./usr/share/
./usr/share/applications/
./usr/share/applications/project1.desktop
./usr/share/doc/
./usr/share/doc/project1/
./usr/share/doc/project1/copyright
./usr/share/icons/
./usr/share/icons/hicolor/
./usr/share/icons/hicolor/128x128/
./usr/share/icons/hicolor/128x128/apps/
./usr/share/icons/hicolor/128x128/apps/project1.png
./usr/share/icons/hicolor/16x16/
./usr/share/icons/hicolor/16x16/apps/
./usr/share/icons/hicolor/16x16/apps/project1.png
./usr/share/icons/hicolor/256x256/
./usr/share/icons/hicolor/256x256/apps/
./usr/share/icons/hicolor/256x256/apps/project1.png
./usr/share/icons/hicolor/32x32/
./usr/share/icons/hicolor/32x32/apps/
./usr/share/icons/hicolor/32x32/apps/project1.png
./usr/share/icons/hicolor/48x48/
./usr/share/icons/hicolor/48x48/apps/
./usr/share/icons/hicolor/48x48/apps/project1.png
./usr/share/icons/hicolor/64x64/
./usr/share/icons/hicolor/64x64/apps/
./usr/share/icons/hicolor/64x64/apps/project1.png
./usr/share/metainfo/
./usr/share/mime/
./usr/share/mime/packages/
./usr/share/mime/packages/org.example.project1.xml
./usr/share/metainfo/org.example.project1.metainfo.xml
EOF
diff -u "$work/expected" "$work/files" || fail "the package's file list is not the expected one"
[[ $(dpkg-deb -f "$deb" Package) == project1 ]] || fail "the package is not named project1"

dpkg-deb -x "$deb" "$work/tree"
grep -qxF 'Exec="/usr/bin/Project1" %f' "$work/tree/usr/share/applications/project1.desktop" ||
    fail "the desktop entry does not start /usr/bin/Project1: $(grep Exec "$work/tree/usr/share/applications/project1.desktop")"
desktop-file-validate "$work/tree/usr/share/applications/project1.desktop" || fail "the desktop entry does not validate"
grep -qxF 'MimeType=application/x-ostov;' "$work/tree/usr/share/applications/project1.desktop" ||
    fail "the desktop entry does not open the graph files"
grep -qF '<glob pattern="*.ostov"/>' "$work/tree/usr/share/mime/packages/org.example.project1.xml" ||
    fail "the package's MIME type has no glob *.ostov"
appstreamcli validate-tree --pedantic --no-net "$work/tree/usr" || fail "the package's tree does not validate as AppStream"

# Dependencies: each one named once, with the package of every library the executables load.
depends=$(dpkg-deb -f "$deb" Depends)
mapfile -t declared < <(tr ',' '\n' <<<"$depends" | sed -e 's/(.*)//' -e 's/[[:space:]]//g' | grep -v '^$')
# Whether Depends names the package. A loop, not `printf | grep -q`: under pipefail that pipeline
# fails now and then when grep, matching early, closes the pipe before printf has written all.
declares() {
    local package
    for package in "${declared[@]}"; do [[ $package == "$1" ]] && return 0; done
    return 1
}
for package in fonts-liberation libqt6sql6-sqlite qt6-translations-l10n; do
    declares "$package" || fail "Depends lacks $package: $depends"
done
# The package dpkg names as the owner of a library file, tried under the names a merged /usr
# gives it.
owner_of() {
    local path=$1 real candidate
    real=$(readlink -f "$path")
    for candidate in "$path" "$real" "/usr$path" "${path#/usr}" "/usr$real" "${real#/usr}"; do
        dpkg -S "$candidate" 2>/dev/null | head -1 | cut -d: -f1 && return 0
    done
    return 1
}
mapfile -t elf_files < <(find "$work/tree" -type f -exec sh -c 'head -c 4 "$1" | grep -q ELF' sh {} \; -print)
[[ ${#elf_files[@]} -ge 2 ]] || fail "the package holds ${#elf_files[@]} ELF files"
for executable in "${elf_files[@]}"; do
    ldd "$executable" >"$work/ldd"
    while read -r library; do
        # The dynamic loader itself (needed where the program uses thread-local storage) is
        # listed by its path alone.
        path=$(awk -v name="$library" '($1 == name && $2 == "=>") { print $3; exit }
            ($2 ~ /^\(0x/ && $1 ~ ("/" name "$")) { print $1; exit }' "$work/ldd")
        [[ -n $path ]] || fail "ldd does not resolve $library of $executable"
        owner=$(owner_of "$path") || fail "no package owns $path"
        declares "$owner" || fail "Depends lacks $owner (for $library): $depends"
    done < <(readelf -d "$executable" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')
done

if [[ $(id -u) -ne 0 ]]; then
    echo "not root: the install into a dpkg root and the removal were not tried"
    exit 0
fi

# Install into an empty dpkg root; the dependencies live on the real system, not there. The
# root has no shell, so the maintainer scripts (CPack's ldconfig call, made for any shared
# object under /usr/lib, here the help's library) run outside it.
root=$work/root
mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates" "$root/var/lib/dpkg/triggers"
touch "$root/var/lib/dpkg/status"
dpkg --root="$root" --force-depends --force-script-chrootless -i "$deb" >"$work/dpkg.log" 2>&1 || { cat "$work/dpkg.log"; fail "dpkg -i failed"; }
(cd "$root" && find usr | sort) >"$work/unpacked"
(cd "$work/tree" && find usr | sort) >"$work/packed"
diff -u "$work/packed" "$work/unpacked" || fail "the install does not hold exactly the package's files"

# A student of the lab: not root, and the system folder is not theirs to write.
home=$work/student
mkdir -p "$home"
chown 65534:65534 "$home"
chmod 755 "$work"
setpriv --reuid=65534 --regid=65534 --clear-groups \
    env -i PATH=/usr/bin:/bin HOME="$home" XDG_RUNTIME_DIR="$home" QT_QPA_PLATFORM=offscreen \
    "$root/usr/bin/Project1" >"$work/run.log" 2>&1 &
program_pid=$!
copy=$home/.local/share/project1/Project1
for _ in $(seq 50); do
    [[ $(readlink "/proc/$program_pid/exe" 2>/dev/null) == "$copy" ]] && break
    sleep 0.1
done
[[ $(readlink "/proc/$program_pid/exe" 2>/dev/null) == "$copy" ]] || { cat "$work/run.log"; fail "the student's program does not run from $copy"; }
[[ $(stat -c %U "$copy") == "$(id -nu 65534)" ]] || fail "the copy does not belong to the student"
kill "$program_pid"
wait "$program_pid" 2>/dev/null || true
program_pid=

dpkg --root="$root" --force-script-chrootless -r project1 >>"$work/dpkg.log" 2>&1 || { cat "$work/dpkg.log"; fail "dpkg -r failed"; }
remaining=$(cd "$root" && find . -mindepth 1 ! -path './var' ! -path './var/lib' ! -path './var/lib/dpkg' ! -path './var/lib/dpkg/*')
[[ -z $remaining ]] || fail "left after removing the package: $remaining"
echo "the package installs, starts for a student and removes cleanly"
