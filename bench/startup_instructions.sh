#!/bin/sh
# Instructions from exec to the first finished frame, for the program and for the bare reference,
# counted by callgrind: a second start-up figure that does not depend on the load of the machine.
# Usage: bench/startup_instructions.sh BUILD_DIR     (offscreen unless QT_QPA_PLATFORM is set;
#        QT_QPA_PLATFORM=xcb xvfb-run -a bench/startup_instructions.sh BUILD_DIR   under Xvfb)
set -eu
build=${1:?build folder}
source_dir=$(cd "$(dirname "$0")/.." && pwd)
: "${QT_QPA_PLATFORM:=offscreen}"
export QT_QPA_PLATFORM
: "${XDG_RUNTIME_DIR:=$(mktemp -d)}"
export XDG_RUNTIME_DIR
count() {
    log=$(mktemp)
    LD_PRELOAD="$build/bench/libbench_frame_probe.so" BENCH_FRAME_FD=1 \
        valgrind --tool=callgrind --callgrind-out-file=/dev/null "$@" >/dev/null 2>"$log"
    # Under X, libdbus forks to start dbus-launch; where that cannot run, the child stays an image
    # of the program and callgrind reports it too. The program's own count is the largest, since
    # the child's starts from the program's at the fork.
    sed -n 's/.*Collected : \([0-9]*\).*/\1/p' "$log" | sort -n | tail -1
    rm -f "$log"
}
program=$(count "$build/bin/Project1")
bare=$(count "$build/bench/bench_bare_window" "$source_dir/resources/help_badge.jpg")
echo "instructions to the first frame: Project1 $program, bare Qt program $bare"
awk -v p="$program" -v b="$bare" 'BEGIN { printf "ratio %.3f\n", p / b }'
