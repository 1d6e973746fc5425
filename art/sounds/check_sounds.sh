#!/usr/bin/env bash
# Prints duration, channels, peak and RMS of every MP3 in resources/ (or DIR).
# With -s PNGDIR it also writes a spectrogram of each file there.
set -euo pipefail
HERE=$(cd "$(dirname "$0")" && pwd)
PNG=
if [[ ${1:-} == -s ]]; then PNG=$2; shift 2; mkdir -p "$PNG"; fi
DIR=${1:-"$HERE/../../resources"}
printf '%-40s %8s %3s %8s %8s %8s\n' file dur_s ch peak_dB rms_dB loud_dB
for f in "$DIR"/*.mp3; do
  n=$(basename "$f")
  read -r pk rms < <(sox "$f" -n stats 2>&1 | awk '/^Pk lev dB/{p=$4} /^RMS lev dB/{r=$4} END{print p, r}')
  # loud: RMS weighted like the ear (lows count less), as make_sounds.sh levels
  lo=$(sox "$f" -n highpass -1 200 highpass -1 500 lowpass -1 10000 gain 1.2 stats 2>&1 | awk '/^RMS lev dB/{print $4}')
  printf '%-40s %8.3f %3s %8s %8s %8s\n' "$n" "$(soxi -D "$f")" "$(soxi -c "$f")" "$pk" "$rms" "$lo"
  if [[ -n $PNG ]]; then
    sox "$f" -n remix - spectrogram -x 800 -y 257 -t "$n" -o "$PNG/${n%.mp3}.png"
  fi
done
