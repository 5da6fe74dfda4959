#!/usr/bin/env bash
# What the executable loads at start: none of Qt Help, Qt SQL and Qt SVG, which come with the
# program's own libraries loaded on demand, each with the entry point the program looks up; and
# the compiled help (an SQLite database) lies in the help's library, not in the executable.
#   on_demand_libraries_test.sh PROGRAM HELP_LIBRARY SVG_LIBRARY
set -euo pipefail
program=${1:?program} help_library=${2:?help library} svg_library=${3:?svg library}
fail() { echo "FAIL: $*" >&2; exit 1; }
needed() { readelf -d "$1" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p'; }
exports() { nm -D --defined-only "$1" | awk '{ print $3 }'; }
# The functions a library exports (text symbols, weak ones too); the sanitizers' build also
# exports the type descriptions of function types, which are data and bind no call.
exported_functions() { nm -D --defined-only "$1" | awk '$2 ~ /^[TWi]$/ { print $3 }'; }

at_start=$(needed "$program")
grep -qx 'libQt6Widgets.so.6' <<<"$at_start" || fail "no Qt Widgets among the program's libraries: $at_start"
for late in libQt6Help.so.6 libQt6Sql.so.6 libQt6Svg.so.6; do
    if grep -qx "$late" <<<"$at_start"; then fail "the program loads $late at start"; fi
done

check_library() {  # LIBRARY ENTRY NEEDS
    exports "$1" | grep -qx "$2" || fail "$(basename "$1") has no entry $2"
    # Its entry point alone, so nothing of it binds to the program's functions of the same names.
    local others
    others=$(exported_functions "$1" | grep -vxE "$2|_init|_fini" || true)
    [[ -z $others ]] || fail "$(basename "$1") exports more than $2: $(head -5 <<<"$others" | tr '\n' ' ')"
    needed "$1" | grep -qx "$3" || fail "$(basename "$1") does not bring $3"
}
check_library "$help_library" project1HelpViewer libQt6Help.so.6
check_library "$svg_library" project1RenderSvg libQt6Svg.so.6
# The executable does not link the implementations at all: none of their code is in it.
defined=$(nm -C --defined-only "$program")
[[ -n $defined ]] || fail "the program carries no symbols to check"
if grep -qE 'help::HelpWindow::|help::linkedHelpViewer|teaching_window::renderSvg\(' <<<"$defined"; then
    fail "the program links the help's viewer or the SVG writer itself"
fi
grep -qaF 'SQLite format 3' "$help_library" || fail "the compiled help is not in $(basename "$help_library")"
if grep -qaF 'SQLite format 3' "$program"; then fail "the compiled help is in the executable too"; fi
echo "Qt Help, Qt SQL and Qt SVG come only with the libraries loaded on demand"
