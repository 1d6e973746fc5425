#!/usr/bin/env bash
# Numbers on the command line are read one way: plain digits. A sign, a space around them,
# or a monkey of no events is refused with status 2 naming the option; plain ones run.
#   bad_options.sh GAME
set -u
game=$1
status=0
refuse() {  # option value
  local err got
  err=$("$game" --headless "$1" "$2" 2>&1 >/dev/null); got=$?
  if [ "$got" -ne 2 ] || ! grep -q -- "kidskitchen: $1 takes" <<<"$err"; then
    echo "$1 '$2': exit $got (want 2), stderr: $(head -n 1 <<<"$err")"; status=1
  fi
}
for v in ' 5' '+5' '5 ' '-0' '0x10' '' '0' '1e3' '５'; do refuse --monkey "$v"; done
for v in ' 3' '+3' '3 ' '-1'; do refuse --seed "$v"; done
for v in '+50' ' 50' '50 ' '101'; do refuse --aim "$v"; done
for v in ' 640x480' '+640x480' '640x+480' '640x 480' '640x480 ' '640x480x2' 'x480' '64x63'; do
  refuse --size "$v"
done
if ! "$game" --headless --size 640x480 --monkey 5 --seed 0 --aim 0 >/dev/null 2>&1; then
  echo "plain numbers are refused"; status=1
fi
exit $status
