#!/bin/sh
# pelumo_puzzle as a program: a bad line is named on standard error with exit status 2 while the good line is
# still answered, a deal finds the stage files in data/ beside the program, and the program's bounds: long
# lines, input that cannot be read, output that cannot be written, broken stage files, arguments it does not
# know, and --help.
tool=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
one=534678912672195348198342567859761423426853791713924856961537284287419635345286170
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
err="$dir/err"
fail() { echo "$*"; [ -s "$err" ] && cat "$err"; exit 1; }

out=$(printf 'bad\n%s\n' "$one" | "$tool" count 2>"$err")
status=$?
[ "$status" -eq 2 ] || fail "exit status $status, not 2"
[ "$out" = 1 ] || fail "answers: $out"
grep -q 'line 1' "$err" || fail "standard error does not name line 1:"

deal=$("$tool" deal 1 5 7) || fail "deal failed"
[ "$(printf '%s' "$deal" | wc -c)" -eq 81 ] || fail "deal: $deal"
[ "$(printf '%s\n' "$deal" | "$tool" count)" = 1 ] || fail "deal has not one solution: $deal"

# long line: 8 MiB without an end, then a good line: an error line, and the good line is still answered.
out=$( (head -c 8388608 /dev/zero | tr '\0' '1'; printf '\n%s\n' "$one") | "$tool" count 2>"$err")
status=$?
[ "$status" -eq 2 ] || fail "long line: exit status $status, not 2"
[ "$out" = 1 ] || fail "long line: answers: $out"
[ "$(wc -l <"$err")" -eq 1 ] && grep -q 'line 1: longer than 4096 bytes' "$err" || fail "long line: standard error:"

# full output: every command that answers fails with status 1 and says so.
if [ -w /dev/full ]; then
    for command in count solve grade explain; do
        printf '%s\n' "$one" | "$tool" $command >/dev/full 2>"$err"
        status=$?
        [ "$status" -eq 1 ] || fail "$command > /dev/full: exit status $status, not 1"
        grep -q 'cannot write' "$err" || fail "$command > /dev/full: standard error:"
        # endless input: the first failed write ends the command (the deadline only bounds a fault)
        yes "$one" | timeout 30 "$tool" $command >/dev/full 2>"$err"
        status=$?
        [ "$status" -eq 1 ] || fail "$command > /dev/full on endless input: exit status $status, not 1"
    done
    "$tool" deal 1 5 7 >/dev/full 2>"$err"
    [ $? -eq 1 ] || fail "deal > /dev/full: not status 1"
fi

# an input that is no file, or none at all: named on standard error, status 2, never an abort.
for command in count solve grade explain; do
    "$tool" $command <"$dir" >/dev/null 2>"$err"
    status=$?
    [ "$status" -eq 2 ] || fail "$command < folder: exit status $status, not 2"
    grep -q 'cannot read the input' "$err" || fail "$command < folder: standard error:"
    "$tool" $command <&- >/dev/null 2>"$err"
    status=$?
    [ "$status" -eq 2 ] || fail "$command with standard input closed: exit status $status, not 2"
done

# broken stage files: no puzzle, status 2, the file named.
mkdir "$dir/data"
: >"$dir/data/stage1.ini"
printf '[Score]\nScore1=5\n' >"$dir/data/stage2.ini"
head -c 4096 /dev/urandom >"$dir/data/stage3.ini"
for stage in 1 2 3; do
    out=$("$tool" deal --data "$dir/data" $stage 5 7 2>"$err")
    status=$?
    [ "$status" -eq 2 ] || fail "stage $stage: exit status $status, not 2"
    [ -z "$out" ] || fail "stage $stage: printed $out"
    grep -q "stage$stage.ini" "$err" || fail "stage $stage: the file is not named:"
done

# --help: the usage on standard output, status 0; where it cannot be written, status 1.
out=$("$tool" --help 2>"$err") || fail "--help: exit status $?, not 0"
printf '%s\n' "$out" | head -n 1 | grep -q '^usage: pelumo_puzzle' || fail "--help: printed $out"
[ ! -s "$err" ] || fail "--help: standard error:"
if [ -w /dev/full ]; then
    "$tool" --help >/dev/full 2>"$err"
    [ $? -eq 1 ] || fail "--help > /dev/full: not status 1"
fi

# arguments it does not know: the usage, status 2.
for args in "--help extra" "--version" "count extra" "solve -v" "grade 1" "deal 1 5 7 8" "deal --data"; do
    printf '%s\n' "$one" | "$tool" $args >/dev/null 2>"$err"
    status=$?
    [ "$status" -eq 2 ] || fail "$args: exit status $status, not 2"
    grep -q '^usage:' "$err" || fail "$args: no usage:"
done
# a program whose path is longer than 4 KiB (more than the kernel names) still names its folder: a stage file
# there is named whole (opening it by a name that long fails), and no stage of the working folder is read.
mkdir "$dir/deep" && cd "$dir/deep" || fail "no deep folder"
long=$(printf '%0200d' 0)
for i in $(seq 22); do mkdir "$long" && cd -P "$long" || fail "cannot make the deep folder"; done
cp "$tool" ./pelumo_puzzle && mkdir data && cp "$(dirname "$tool")/data/stage1.ini" data/ || fail "cannot copy"
here=$(pwd -P)
[ "${#here}" -gt 4096 ] || fail "the deep folder is only ${#here} bytes"
./pelumo_puzzle deal 1 5 7 >/dev/null 2>"$err"
status=$?
[ "$status" -eq 2 ] || fail "deep program: exit status $status, not 2"
grep -qF "$here/data/stage1.ini" "$err" || fail "deep program: the stage file is not named whole:"
./pelumo_puzzle deal --data data 1 5 7 >/dev/null 2>"$err" || fail "deep program with --data failed"
cd / || exit 1

echo ok
