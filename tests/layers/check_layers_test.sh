#!/usr/bin/env bash
# scripts/check-layers on a small tree of three layers made here, `top -> mid, base` and
# `mid -> base`: as made it passes; each planted breach fails it with the file, the line and the
# reason; a link in a comment counts for nothing.
#   check_layers_test.sh CHECK_LAYERS
set -uo pipefail
check=${1:?check-layers script}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

make_tree() {  # make_tree DIR
  local t=$1
  rm -rf "$t" && mkdir -p "$t/src/base" "$t/src/mid" "$t/src/top"
  printf '%s\n' '# Layers' '' 'Dependencies: `top -> mid, base`; `mid -> base`.' >"$t/README.md"
  printf '%s\n' 'add_library(base STATIC base.cpp)' >"$t/src/base/CMakeLists.txt"
  printf '%s\n' '// base' >"$t/src/base/base.h"
  printf '%s\n' '#include "base/base.h"' >"$t/src/base/base.cpp"
  printf '%s\n' '# The middle layer.' 'add_library(mid STATIC mid.cpp)' \
    'target_link_libraries(mid PUBLIC base Qt6::Core)' >"$t/src/mid/CMakeLists.txt"
  printf '%s\n' '// mid' >"$t/src/mid/mid.h"
  printf '%s\n' '#include "mid/mid.h"' '#include "base/base.h"' '#include <vector>' >"$t/src/mid/mid.cpp"
  printf '%s\n' 'add_library(top STATIC top.cpp)' 'target_link_libraries(top' '  PUBLIC mid  # the middle' \
    '  base)' >"$t/src/top/CMakeLists.txt"
  printf '%s\n' '// top' >"$t/src/top/top.h"
  printf '%s\n' '#include "top/top.h"' '#include "mid/mid.h"' '#include "base/base.h"' >"$t/src/top/top.cpp"
}

# name | what is planted (run inside the tree) | the message expected, or "pass"
cases=(
  'as made|true|pass'
  'a link in a comment|echo "# target_link_libraries(base PUBLIC top)" >>src/base/CMakeLists.txt|pass'
  'an include across an arrow not declared|echo "#include \"top/top.h\"" >>src/base/base.cpp|src/base/base.cpp:2: includes top/top.h, but no target of base links top'
  'an include of a layer not linked|sed -i "s/PUBLIC base Qt6::Core/PUBLIC Qt6::Core/" src/mid/CMakeLists.txt|src/mid/mid.cpp:2: includes base/base.h, but no target of mid links base'
  'a link the line does not allow|echo "target_link_libraries(base PRIVATE mid)" >>src/base/CMakeLists.txt|src/base/CMakeLists.txt:2: base links mid (mid), which the README'"'"'s dependency line does not allow'
  'an arrow taken out of the README|sed -i "s/top -> mid, base/top -> mid/" README.md|src/top/CMakeLists.txt:2: top links base (base), which the README'"'"'s dependency line does not allow'
  'an include without its folder|sed -i "s#\"mid/mid.h\"#\"mid.h\"#" src/mid/mid.cpp|src/mid/mid.cpp:1: includes "mid.h" without its folder'
  'a link no file uses|sed -i "/base\\/base.h/d" src/top/top.cpp|src/top/CMakeLists.txt: top links base, but no file of top includes a header of it'
  'a new folder without a line that links a layer|mkdir src/extra && printf "add_library(extra STATIC x.cpp)\ntarget_link_libraries(extra PUBLIC base)\n" >src/extra/CMakeLists.txt && echo "#include \"base/base.h\"" >src/extra/x.cpp|src/extra/CMakeLists.txt:2: extra links base (base), which the README'"'"'s dependency line does not allow'
)

for row in "${cases[@]}"; do
  IFS='|' read -r name plant expected <<<"$row"
  tree=$work/tree
  make_tree "$tree"
  (cd "$tree" && eval "$plant") || { echo "FAIL [$name]: the planting failed"; failures=$((failures + 1)); continue; }
  output=$("$check" "$tree" 2>&1)
  status=$?
  if [[ $expected == pass ]]; then
    if [[ $status -ne 0 ]]; then
      echo "FAIL [$name]: the check failed: $output"
      failures=$((failures + 1))
    fi
  elif [[ $status -eq 0 ]]; then
    echo "FAIL [$name]: the check passed"
    failures=$((failures + 1))
  elif ! grep -qF -- "$expected" <<<"$output"; then
    echo "FAIL [$name]: expected a line with: $expected"
    echo "  got: $output"
    failures=$((failures + 1))
  fi
done
[[ $failures -eq 0 ]] && echo "every breach named, the tree as made passes"
exit $((failures > 0))
