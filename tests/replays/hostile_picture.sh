#!/usr/bin/env bash
# A picture whose header says 30000 x 30000 (3.5 MB of compressed zeros: 3.6 GB once
# decoded), as the 1x, the 2x and the 3x picture, headless and in a window: the game plays
# on to the home screen, stays under 300 MB, and names the picture once.
#   hostile_picture.sh GAME RESOURCES
set -u
game=$1; resources=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
picture=cloud.png  # on the home screen, with no size of its own expected of it
python3 - "$work/huge.png" 30000 30000 <<'PY'
import struct, sys, zlib
path, w, h = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
def chunk(kind, data):
    return (struct.pack('>I', len(data)) + kind + data +
            struct.pack('>I', zlib.crc32(data, zlib.crc32(kind)) & 0xffffffff))
# Zeros compressed in equal pieces: after a full flush each piece comes out the same, so
# one is compressed and repeated, and the checksum of so many zeros is worked out.
rows = 100
c = zlib.compressobj(9)
piece = b'\0' * ((w * 4 + 1) * rows)
first = c.compress(piece) + c.flush(zlib.Z_FULL_FLUSH)
again = c.compress(piece) + c.flush(zlib.Z_FULL_FLUSH)
end = c.flush()[:-4]
n = (w * 4 + 1) * h
data = first + again * (h // rows - 1) + end + struct.pack('>I', ((n % 65521) << 16) | 1)
with open(path, 'wb') as f:
    f.write(b'\x89PNG\r\n\x1a\n')
    f.write(chunk(b'IHDR', struct.pack('>IIBBBBB', w, h, 8, 6, 0, 0, 0)))
    f.write(chunk(b'IDAT', data))
    f.write(chunk(b'IEND', b''))
PY
printf 'wait 1\nexpect scene Home_Screen\nshot home\n' > "$work/home.replay"
# The sanitizers' shadow memory is not the game's: the ceiling is for the plain build.
memory=300000
if ldd "$game" 2>/dev/null | grep -q libasan; then memory=""; fi
status=0
runs=("1 --headless" "1 window" "2 --headless" "2 window" "3 --headless")
# A 3072 x 2304 window drawn in software is slow under the sanitizers: there the window's
# workers, which decode ahead whatever the set, are seen at 1x and 2x.
[ -n "$memory" ] && runs+=("3 window")
# A 3x window's own pictures take more than 300 MB: there the picture may add 50 MB at most
# to what the same window takes with the game's own pictures.
peak() {  # what a run took at its peak, in kB
  /usr/bin/time -f %M -o "$work/peak" timeout 300 "$@" >/dev/null 2>&1
  tail -1 "$work/peak"
}
memory3=""
if [ -n "$memory" ] && [ -x /usr/bin/time ]; then
  base=$(SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-offscreen} peak "$game" --resources "$resources" \
         --size 3072x2304 --replay "$work/home.replay" --shots "$work/shots")
  memory3=$((base + 50000))
fi
for run in "${runs[@]}"; do
  set=${run% *}; mode=${run#* }
  res="$work/res$set"
  rm -rf "$res"
  cp -r "$resources" "$res"
  folder=""; [ "$set" -gt 1 ] && folder="${set}x/"
  cp "$work/huge.png" "$res/$folder$picture"
  size="$((1024 * set))x$((768 * set))"
  args=(--resources "$res" --size "$size" --replay "$work/home.replay" --shots "$work/shots"
        --trace "$work/trace")
  [ "$mode" = window ] && export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-offscreen}
  [ "$mode" = --headless ] && args=(--headless "${args[@]}")
  if [ -x /usr/bin/time ]; then
    /usr/bin/time -f %M -o "$work/peak" timeout 300 "$game" "${args[@]}" >/dev/null 2>"$work/err"
  else
    timeout 300 "$game" "${args[@]}" >/dev/null 2>"$work/err"
  fi
  got=$?
  what="the ${set}x $picture, ${mode#--}"
  if [ "$mode" = window ] && [ "$got" -ne 0 ] && grep -q "no display here" "$work/err"; then
    echo "$what: no window can open here, skipped"; continue
  fi
  if [ "$got" -ne 0 ]; then
    echo "$what: exit $got (want 0):"; cat "$work/err"; status=1; continue
  fi
  named=$(grep '"ev":"log"' "$work/trace" | grep -c "$folder$picture")
  if [ "$named" -ne 1 ] || ! grep "$folder$picture" "$work/trace" | grep -q "30000 x 30000"; then
    echo "$what: named $named times (want once, with its size):"; grep "$picture" "$work/trace"
    status=1
  fi
  most=$memory
  [ "$run" = "3 window" ] && most=$memory3
  if [ -n "$most" ] && [ -s "$work/peak" ] && [ "$(tail -1 "$work/peak")" -gt "$most" ]; then
    echo "$what: peak memory $(tail -1 "$work/peak") kB (want under $most)"; status=1
  fi
done
exit $status
