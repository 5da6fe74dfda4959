#!/usr/bin/env bash
# The per-user launcher, with a stand-in program (print_args) installed beside it and a library
# the program would load on demand: the copies it keeps in the user's program folder, when it keeps and when it replaces it, the exact passing
# of arguments, the planted links it must not follow, and each way the folder can fail it, where
# it must run the installed program and say so on standard error.
#   launcher_test.sh LAUNCHER PRINT_ARGS
set -uo pipefail
launcher=${1:?launcher}
fake=${2:?print_args}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
    echo "FAIL [$case_name]: $*" >&2
    failures=$((failures + 1))
}

installed_dir=$work/installed
mkdir -p "$installed_dir" "$work/bin"
cp "$launcher" "$installed_dir/project1-launcher"
cp "$fake" "$installed_dir/Project1"
head -c 70000 /dev/urandom >"$installed_dir/libstandin.so"
chmod 755 "$installed_dir" "$installed_dir/project1-launcher" "$installed_dir/Project1"
chmod 644 "$installed_dir/libstandin.so"
ln -s ../installed/project1-launcher "$work/bin/Project1"
installed=$installed_dir/Project1

# Arguments that a shell or a careless launcher would change.
arguments=("" "two words" "-platform" "offscreen" "*" '$HOME' $'new\nline' "ü" "--" 'back\slash' "'" ' ')

# launch HOME [VAR=VALUE...]: starts bin/Project1 with the arguments above in a clean
# environment; fills ran_from, ran_tag, ran_argv0, ran_args and stderr_text.
launch() {
    local home=$1
    shift
    rm -f "$work/out" "$work/err"
    env -i PATH=/usr/bin:/bin HOME="$home" PRINT_ARGS_OUT="$work/out" "$@" \
        "$work/bin/Project1" "${arguments[@]}" 2>"$work/err"
    status=$?
    stderr_text=$(cat "$work/err")
    ran_from= ran_tag= ran_argv0= ran_args=()
    if [[ -f $work/out ]]; then
        local items=()
        mapfile -d '' items <"$work/out"
        ran_from=${items[0]-} ran_tag=${items[1]-} ran_argv0=${items[2]-}
        ran_args=("${items[@]:3}")
    fi
}

# The arguments arrived exactly, after the installed program's path as argv[0].
expect_arguments() {
    [[ $status -eq 0 ]] || fail "status $status; stderr: $stderr_text"
    [[ $ran_argv0 == "$installed" ]] || fail "argv[0] is [$ran_argv0], not the installed program"
    [[ ${#ran_args[@]} -eq ${#arguments[@]} ]] || fail "${#ran_args[@]} arguments arrived, not ${#arguments[@]}"
    local i
    for i in "${!arguments[@]}"; do
        [[ ${ran_args[i]-} == "${arguments[i]}" ]] || fail "argument $i arrived as [${ran_args[i]-}], not [${arguments[i]}]"
    done
}

# The copy in FOLDER ran, equal to the installed program and with the library beside it,
# silently, and nothing else is there.
expect_copy_ran() {
    local folder=$1 file
    expect_arguments
    [[ $ran_from == "$folder/Project1" ]] || fail "ran from [$ran_from], not the copy in $folder"
    for file in Project1 libstandin.so; do
        [[ -f $folder/$file && ! -L $folder/$file ]] || fail "the copy of $file is not a regular file"
        cmp -s "$folder/$file" "$installed_dir/$file" || fail "the copy of $file differs from the installed one"
        [[ $(stat -c %a "$folder/$file") == $(stat -c %a "$installed_dir/$file") ]] || fail "$file has mode $(stat -c %a "$folder/$file")"
    done
    [[ -z $stderr_text ]] || fail "unexpected message: $stderr_text"
    local others
    others=$(ls -A "$folder" | grep -vxE 'Project1|libstandin.so')
    [[ -z $others ]] || fail "left in the folder besides the copies: $others"
}

# The installed program ran, and the message names the folder and the reason.
expect_fallback() {
    local folder=$1 reason=$2
    expect_arguments
    [[ $ran_from == "$installed" ]] || fail "ran from [$ran_from], not the installed program"
    local message="Project1: cannot use the program folder $folder ("
    [[ $stderr_text == "$message"*"); running the installed program $installed" ]] ||
        fail "message [$stderr_text] is not [$message...); running the installed program $installed]"
    [[ $stderr_text == *"$reason"* ]] || fail "message [$stderr_text] does not give the reason [$reason]"
    if [[ -d $folder && ! -L $folder ]]; then
        local temporary
        temporary=$(ls -A "$folder" | grep -vxE 'Project1|libstandin.so')
        [[ -z $temporary ]] || fail "left a temporary file behind: $temporary"
    fi
}

fresh_home() {
    home=$work/home-$1
    mkdir -p "$home"
    folder=$home/.local/share/project1
}

case_name="first start makes a private copy and runs it"
fresh_home first
launch "$home"
expect_copy_ran "$folder"
[[ $(stat -c %a "$folder") == 700 && $(stat -c %a "$home/.local") == 700 ]] || fail "new folders are not private (700)"
[[ $ran_tag == TAG:0000 ]] || fail "tag [$ran_tag]"

case_name="a copy that is up to date is kept"
before=$(stat -c '%i %y' "$folder/Project1")
launch "$home"
expect_copy_ran "$folder"
[[ $(stat -c '%i %y' "$folder/Project1") == "$before" ]] || fail "the copy was written again"

case_name="a new installed program of the same size replaces the copy in one step"
size=$(stat -c %s "$installed")
perl -0777 -pi -e 's/TAG:0000/TAG:1111/' "$installed"
[[ $(stat -c %s "$installed") == "$size" ]] || fail "the test's second build changed size"
exec 7<"$folder/Project1" # a running program holds its copy: it must keep its bytes
old_inode=$(stat -c %i "$folder/Project1")
launch "$home"
expect_copy_ran "$folder"
[[ $ran_tag == TAG:1111 ]] || fail "the new program did not run (tag [$ran_tag])"
[[ $(stat -c %i "$folder/Project1") != "$old_inode" ]] || fail "the copy was rewritten in place"
grep -q TAG:0000 <&7 || fail "the old copy's bytes changed under a running program"
exec 7<&-

case_name="a new library is copied, the program kept"
before=$(stat -c '%i' "$folder/Project1")
head -c 5000 /dev/urandom >>"$installed_dir/libstandin.so"
launch "$home"
expect_copy_ran "$folder"
[[ $(stat -c '%i' "$folder/Project1") == "$before" ]] || fail "the program's copy was written again"

case_name="a link planted at the copy's name is replaced, its target untouched"
fresh_home link
mkdir -p "$folder"
chmod 700 "$folder"
printf 'keep' >"$work/victim"
ln -s "$work/victim" "$folder/Project1"
launch "$home"
expect_copy_ran "$folder"
[[ $(cat "$work/victim") == keep ]] || fail "the link's target was written"

case_name="an absolute XDG_DATA_HOME holds the folder"
fresh_home xdg
launch "$home" XDG_DATA_HOME="$work/xdg data"
expect_copy_ran "$work/xdg data/project1"

case_name="a relative XDG_DATA_HOME is ignored"
fresh_home relative
cd "$work"
launch "$home" XDG_DATA_HOME=relative
cd - >/dev/null
expect_copy_ran "$folder"
[[ ! -e $work/relative ]] || fail "a relative folder was made"

case_name="a file where the folder should be"
fresh_home file
mkdir -p "${folder%/*}"
printf 'notes' >"$folder"
launch "$home"
expect_fallback "$folder" "not a folder"
[[ $(cat "$folder") == notes ]] || fail "the file was changed"

case_name="a link where the folder should be"
fresh_home folderlink
mkdir -p "${folder%/*}" "$work/elsewhere"
ln -s "$work/elsewhere" "$folder"
launch "$home"
expect_fallback "$folder" "not a folder"
[[ -z $(ls -A "$work/elsewhere") ]] || fail "wrote through the link into its target"

case_name="a folder other users may write"
fresh_home shared
mkdir -p "$folder"
chmod 777 "$folder"
launch "$home"
expect_fallback "$folder" "other users may write into it"
[[ ! -e $folder/Project1 ]] || fail "a copy was written into the shared folder"

case_name="a folder its group may write"
fresh_home group
mkdir -p "$folder"
chmod 770 "$folder"
launch "$home"
expect_fallback "$folder" "other users may write into it"
[[ ! -e $folder/Project1 ]] || fail "a copy was written into the group's folder"

case_name="a copy of the same bytes with another mode is renewed"
fresh_home mode
launch "$home"
expect_copy_ran "$folder"
chmod 700 "$folder/Project1"
chmod 600 "$folder/libstandin.so"
launch "$home"
expect_copy_ran "$folder"

case_name="a file size limit below the program's size"
fresh_home limit
(ulimit -f 4 && launch "$home" && declare -p status stderr_text ran_from ran_args >"$work/state")
source "$work/state"
expect_fallback "$folder" "cannot write the copy: File too large"
[[ -z $(ls -A "$folder") ]] || fail "a partial copy was left: $(ls -A "$folder")"

# A full and a noexec home need a mount of their own: a tmpfs in a private mount namespace.
if [[ $(id -u) -eq 0 ]] && unshare -m sh -c 'mount -t tmpfs none "$1"' sh "$work" 2>/dev/null; then
    # in_mount OPTIONS HOME: runs launch on a fresh tmpfs mounted at HOME/.local/share.
    in_mount() {
        local options=$1 home=$2
        mkdir -p "$home/.local/share"
        unshare -m bash -c '
            mount -t tmpfs -o "$1" none "$2/.local/share" || exit 90
            source "$3" && launch "$2"
            declare -p status stderr_text ran_from ran_args >"$4"
            ls -A "$2/.local/share/project1" >"$4.listing"
        ' sh "$options" "$home" "$work/functions" "$work/state"
        # declare inside a function would make them local
        source <(sed 's/^declare /declare -g /' "$work/state")
    }
    declare -f launch fail >"$work/functions"
    declare -p work arguments >>"$work/functions"

    case_name="a full home"
    fresh_home full
    in_mount size=8k,mode=700 "$home"
    expect_fallback "$folder" "cannot write the copy: No space left on device"
    [[ -z $(cat "$work/state.listing") ]] || fail "left in the full folder: $(cat "$work/state.listing")"

    case_name="a noexec home"
    fresh_home noexec
    in_mount noexec,mode=700 "$home"
    expect_fallback "$folder" "cannot run the copy there: Permission denied"
    [[ $(sort "$work/state.listing" | tr '\n' ' ') == "Project1 libstandin.so " ]] ||
        fail "the folder holds [$(cat "$work/state.listing")]"
else
    echo "note: no private tmpfs mount here; the full and noexec homes were not tried"
fi

if [[ $(id -u) -eq 0 ]]; then
    case_name="a folder of another user"
    fresh_home foreign
    mkdir -p "$folder"
    chmod 700 "$folder"
    chown 65534:65534 "$folder"
    launch "$home"
    expect_fallback "$folder" "it belongs to another user"

    # HOME unset: the home comes from the password database (nobody's is /nonexistent, so the
    # folder there cannot be made, and the message names it).
    case_name="without HOME the password database's home is used"
    chmod 755 "$work"
    setpriv --reuid=65534 --regid=65534 --clear-groups \
        env -i PATH=/usr/bin:/bin PRINT_ARGS_OUT=/dev/null "$work/bin/Project1" "${arguments[@]}" \
        2>"$work/err"
    status=$?
    stderr_text=$(cat "$work/err")
    nobody_home=$(getent passwd 65534 | cut -d: -f6)
    [[ $stderr_text == "Project1: cannot use the program folder $nobody_home/.local/share/project1 ("* ]] ||
        fail "message [$stderr_text] does not name $nobody_home/.local/share/project1"

    case_name="an unprivileged user of a root-owned install"
    fresh_home user
    chown 65534:65534 "$home"
    chmod 755 "$work"
    rm -f "$work/out"
    setpriv --reuid=65534 --regid=65534 --clear-groups \
        env -i PATH=/usr/bin:/bin HOME="$home" PRINT_ARGS_OUT="$home/out" "$work/bin/Project1" "${arguments[@]}" \
        2>"$work/err"
    status=$?
    stderr_text=$(cat "$work/err")
    mapfile -d '' items <"$home/out"
    ran_from=${items[0]-} ran_argv0=${items[2]-} ran_args=("${items[@]:3}")
    rm -f "$home/out"
    expect_copy_ran "$folder"
    [[ $(stat -c %u "$folder/Project1") == 65534 ]] || fail "the copy does not belong to the user"
fi

if [[ $failures -gt 0 ]]; then
    echo "$failures failure(s)" >&2
    exit 1
fi
echo "launcher: every case passed"
