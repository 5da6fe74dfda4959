#!/usr/bin/env bash
# The set-up script with dpkg-query and apt-get stood in for on PATH: what it asks apt-get to
# install for the run section alone (none of the test tools the run does not need) and for both
# sections, that it says and does nothing when everything is there, and that it refuses a
# section the list does not have.
#   setup_test.sh SETUP
set -uo pipefail
setup=${1:?scripts/setup}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
    echo "FAIL [$case_name]: $*" >&2
    failures=$((failures + 1))
}

mkdir -p "$work/bin"
# dpkg-query: every package installed when $work/all-installed exists, none otherwise.
cat >"$work/bin/dpkg-query" <<EOF
#!/bin/sh
[ -e "$work/all-installed" ] && printf 'install ok installed'
exit 0
EOF
# apt-get (and sudo, for a run as another user): writes down the packages asked for.
cat >"$work/bin/apt-get" <<EOF
#!/bin/sh
[ "\$1" = update ] && exit 0
for argument in "\$@"; do case \$argument in -*|install) ;; *) echo "\$argument" >>"$work/asked" ;; esac; done
EOF
printf '#!/bin/sh\nexec "$@"\n' >"$work/bin/sudo"
chmod +x "$work/bin/"*

# run_setup ARGS...: fills asked (sorted) and output.
run_setup() {
    rm -f "$work/asked"
    output=$(PATH="$work/bin:$PATH" "$setup" "$@" 2>&1)
    status=$?
    asked=$(sort "$work/asked" 2>/dev/null)
}

# The tools the tests need and the program does not: none may come with the run section.
test_only=(clang llvm libgtest-dev libgmock-dev libboost-graph-dev libbenchmark-dev imagemagick xvfb xdotool
    desktop-file-utils appstream)
# What building and running need: all must come with it.
run_needs=(cmake build-essential qt6-base-dev qt6-tools-dev-tools libjpeg62-turbo-dev fonts-liberation)

case_name="run section alone"
run_setup run
[[ $status -eq 0 ]] || fail "status $status: $output"
for package in "${test_only[@]}"; do
    grep -qx -- "$package" <<<"$asked" && fail "asks for the test tool $package"
done
for package in "${run_needs[@]}"; do
    grep -qx -- "$package" <<<"$asked" || fail "does not ask for $package"
done
run_only=$asked

case_name="run and test sections"
run_setup run test
[[ $status -eq 0 ]] || fail "status $status: $output"
for package in "${test_only[@]}" "${run_needs[@]}"; do
    grep -qx -- "$package" <<<"$asked" || fail "does not ask for $package"
done
[[ -z $(comm -23 <(echo "$run_only") <(echo "$asked")) ]] || fail "asks for less than the run section alone"
[[ $(sort -u <<<"$asked") == "$asked" ]] || fail "asks for a package twice"

case_name="nothing missing"
touch "$work/all-installed"
run_setup run test
[[ $status -eq 0 && -z $output && -z $asked ]] || fail "status $status, said [$output], asked for [$asked]"
rm "$work/all-installed"

case_name="a section the list does not have"
run_setup run tests
[[ $status -ne 0 ]] || fail "accepted the section 'tests'"
[[ $output == *"no section [tests]"* ]] || fail "said [$output]"
[[ -z $asked ]] || fail "installed [$asked] although a section was wrong"

if [[ $failures -gt 0 ]]; then
    echo "$failures failure(s)" >&2
    exit 1
fi
echo "setup: every case passed"
