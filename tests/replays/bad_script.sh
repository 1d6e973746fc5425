#!/usr/bin/env bash
# A bad script is rejected before anything runs (status 2, naming file and line); a failed
# expectation stops with status 1 naming the line.
set -u
game=$1; dir=$(mktemp -d)
printf 'tap 10 10\nwait 1\nfly 3 4\n' >"$dir/bad.replay"
printf 'tap 509 260\nexpect scene Level_Screen\nexpect var lockscene 3\nshot never\n' >"$dir/fails.replay"
printf 'goto Phase5_Salmon_Tikki_View5\ntap 758 155\nexpect loops 0\n' >"$dir/loops.replay"
status=0
out=$("$game" --headless --replay "$dir/bad.replay" --trace "$dir/t1" 2>&1); got=$?
[ $got -eq 2 ] || { echo "bad script: status $got"; status=1; }
echo "$out" | grep -q "bad.replay:3: unknown command 'fly'" || { echo "bad script message: $out"; status=1; }
[ -s "$dir/t1" ] && { echo "a bad script ran"; status=1; }
out=$("$game" --headless --replay "$dir/fails.replay" --shots "$dir" 2>&1); got=$?
[ $got -eq 1 ] || { echo "failed expectation: status $got"; status=1; }
echo "$out" | grep -q "fails.replay:3: expected lockscene 3, got 0" || { echo "expectation message: $out"; status=1; }
[ -e "$dir/never.png" ] && { echo "the run went on after a failed expectation"; status=1; }
out=$("$game" --headless --replay "$dir/loops.replay" 2>&1); got=$?
[ $got -eq 1 ] || { echo "loops still playing: status $got"; status=1; }
echo "$out" | grep -q "loops.replay:3: expected 0 looping effects playing, got 2" || { echo "loops message: $out"; status=1; }
"$game" --bogus >/dev/null 2>&1; [ $? -eq 2 ] || { echo "bad argument not status 2"; status=1; }
rm -rf "$dir"
exit $status
