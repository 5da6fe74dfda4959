#!/bin/sh
# Every figure of the README's performance section in one run, each beside its reference:
# start-up offscreen and under Xvfb (interleaved pairs), start-up instructions on both, the compute
# sequence against its straight implementation, the grid repaint against stock QTableWidgets,
# and the tick-to-frame time after an edit under Xvfb.
#   bench/measure.sh BUILD_DIR          (a Release build with the benchmarks)
set -eu
build=${1:?build folder}
here=$(cd "$(dirname "$0")" && pwd)
: "${XDG_RUNTIME_DIR:=$(mktemp -d)}"
export XDG_RUNTIME_DIR
echo "== start-up, offscreen"
QT_QPA_PLATFORM=offscreen "$build/bench/bench_startup" --pairs=21
echo "== start-up, Xvfb"
env -u QT_QPA_PLATFORM xvfb-run -a -s "-screen 0 1280x1024x24" "$build/bench/bench_startup" --pairs=21
echo "== start-up instructions, offscreen"
"$here/startup_instructions.sh" "$build"
echo "== start-up instructions, Xvfb"
env QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x1024x24" "$here/startup_instructions.sh" "$build"
echo "== compute sequence, offscreen"
# The repetitions of the program's and the straight sequence interleaved at random, so that
# both meet the same load of the machine.
QT_QPA_PLATFORM=offscreen "$build/bench/bench_compute" --benchmark_filter='Sequence/' \
    --benchmark_repetitions=9 --benchmark_enable_random_interleaving=true \
    --benchmark_report_aggregates_only=true --benchmark_color=false
echo "== grid repaint and tick to frame, offscreen"
QT_QPA_PLATFORM=offscreen "$build/bench/bench_grid_repaint" --benchmark_repetitions=5 \
    --benchmark_report_aggregates_only=true --benchmark_color=false
echo "== grid repaint and tick to frame, Xvfb"
env -u QT_QPA_PLATFORM xvfb-run -a -s "-screen 0 1280x1024x24" "$build/bench/bench_grid_repaint" \
    --benchmark_repetitions=5 --benchmark_report_aggregates_only=true --benchmark_color=false
echo "== instructions per compute and per repaint (callgrind, offscreen)"
# Instructions of one call in the steady state: counted over two runs of different lengths and
# divided by the difference, so that what happens once (the font database, the first glyphs,
# the window's making) counts for neither side.
count() {  # count BENCH FILTER TOGGLE...
    bench=$1 filter=$2
    shift 2
    toggles=
    for toggle in "$@"; do toggles="$toggles --toggle-collect=$toggle"; done
    for iterations in 100 300; do
        # shellcheck disable=SC2086
        QT_QPA_PLATFORM=offscreen BENCH_ITERATIONS=$iterations valgrind --tool=callgrind \
            --callgrind-out-file=/dev/null $toggles "$build/bench/$bench" --benchmark_filter="$filter" 2>&1 >/dev/null |
            sed -n 's/.*Collected : \([0-9]*\).*/\1/p'
    done | awk 'NR == 1 { short = $1 } NR == 2 { printf "%.0f\n", ($1 - short) / 200 }'
}
program_calls='*Timer2Timer*'
for nodes in 4 10; do
    # shellcheck disable=SC2086
    sequence=$(count bench_compute "BM_ComputeSequence/$nodes/" $program_calls)
    straight=$(count bench_compute "BM_StraightSequence/$nodes/" '*StraightSequence::run*')
    awk -v n="$nodes" -v s="$sequence" -v t="$straight" 'BEGIN {
        printf "compute sequence, %d vertices: %.0f instructions, straight %.0f, ratio %.3f\n", n, s, t, s / t }'
done
grids=$(count bench_grid_repaint 'BM_WindowGridsRepaint' '*paintBoth*')
stock=$(count bench_grid_repaint 'BM_StockTablesRepaint' '*paintBoth*')
awk -v g="$grids" -v k="$stock" 'BEGIN {
    printf "repaint of both grids: %.0f instructions, stock %.0f, ratio %.3f\n", g, k, g / k }'
