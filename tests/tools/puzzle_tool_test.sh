#!/bin/sh
# pelumo_puzzle as a program: a bad line is named on standard error with exit status 2 while the good line is
# still answered, and a deal finds the stage files in data/ beside the program.
tool="$1"
one=534678912672195348198342567859761423426853791713924856961537284287419635345286170
err=$(mktemp)
trap 'rm -f "$err"' EXIT

out=$(printf 'bad\n%s\n' "$one" | "$tool" count 2>"$err")
status=$?
[ "$status" -eq 2 ] || { echo "exit status $status, not 2"; exit 1; }
[ "$out" = 1 ] || { echo "answers: $out"; exit 1; }
grep -q 'line 1' "$err" || { echo "standard error does not name line 1:"; cat "$err"; exit 1; }

deal=$("$tool" deal 1 5 7) || { echo "deal failed"; exit 1; }
[ "$(printf '%s' "$deal" | wc -c)" -eq 81 ] || { echo "deal: $deal"; exit 1; }
[ "$(printf '%s\n' "$deal" | "$tool" count)" = 1 ] || { echo "deal has not one solution: $deal"; exit 1; }
echo ok
