#!/usr/bin/env bash
# Synthesises every sound of Kids Kitchen from scratch with sox and encodes
# them with lame into resources/.
#
#   art/sounds/make_sounds.sh            # writes ../../resources/*.mp3
#   art/sounds/make_sounds.sh OUTDIR     # writes somewhere else
#
# Needs: sox (with libsox-fmt-mp3 only for checking), lame, awk.
# Output is reproducible: all "random" choices come from a fixed seed.
#
# Effects: mono 44.1 kHz, start at once, short fade at the end, peak below
# -1 dBFS, levelled by RMS so a tap is never louder than a pour.
# Music: stereo 44.1 kHz, 16 bars at 120 bpm = exactly 32 s, loops seamlessly.
set -euo pipefail

HERE=$(cd "$(dirname "$0")" && pwd)
OUT=${1:-"$HERE/../../resources"}
mkdir -p "$OUT"
OUT=$(cd "$OUT" && pwd)

TMP=$(mktemp -d)
trap 'rm -rf "$TMP"' EXIT

R=44100
G="-r $R -c 1"                     # input options for generated mono audio
F="-r $R -c 1 -e floating-point -b 32"   # intermediate mono files
RANDOM=20240611                    # fixed seed: same sounds on every run
export SOX_OPTS="-R"               # sox noise and dither repeatable too

sx() { sox -V1 "$@"; }

# ---------------------------------------------------------------- helpers

# hz NOTE -> frequency, e.g. hz A4 = 440, hz C#5, hz Bb3
hz() {
  awk -v n="$1" 'BEGIN{
    s["C"]=0; s["D"]=2; s["E"]=4; s["F"]=5; s["G"]=7; s["A"]=9; s["B"]=11
    l=substr(n,1,1); r=substr(n,2); a=0
    if (substr(r,1,1)=="#") {a=1; r=substr(r,2)} else if (substr(r,1,1)=="b") {a=-1; r=substr(r,2)}
    m=12*(r+1)+s[l]+a; printf "%.3f", 440*2^((m-69)/12) }'
}
# calc EXPR -> number
calc() { awk "BEGIN{printf \"%.4f\", $1}"; }
# rnd VAR LO HI: uniform random number into VAR (runs in this shell so the
# seeded sequence advances)
rnd() { local r=$RANDOM; printf -v "$1" '%s' "$(awk -v a="$2" -v b="$3" -v r="$r" 'BEGIN{printf "%.4f", a+(b-a)*r/32767}')"; }

# Mixing list: add VOL INPUT [START]; then mixdown OUT [effects...]
MIX=()
add() {
  local v=$1 in=$2 at=${3:-0}
  if [[ $in != \|* ]]; then in="|sox -V1 \"$in\" -p"; fi
  if [[ $at != 0 ]]; then in="$in pad $at"; fi
  MIX+=(-v "$v" "$in")
}
mixdown() {
  local out=$1; shift
  if (( ${#MIX[@]} < 4 )); then MIX+=(-v 0 "|sox -V1 $G -n -p trim 0 0.01"); fi
  sx -m "${MIX[@]}" $F "$out" "$@"
  MIX=()
}
# gen: a synthesised mono stream as a sox input, e.g. add 1 "$(gen 0.2 sine 440)"
gen() { local len=$1; shift; echo "|sox -V1 $G -n -p synth $len $*"; }

# level IN -> "PEAK_DB LOUD_DB": the peak, and the RMS of a copy weighted
# roughly like the ear (and a small speaker): lows count less, as in the
# A curve (about -20 dB at 100 Hz, -3 dB at 500 Hz, flat 1-6 kHz)
level() {
  local pk lo
  pk=$(sox "$1" -n stats 2>&1 | awk '/^Pk lev dB/{print $4}')
  lo=$(sox "$1" -n highpass -1 200 highpass -1 500 lowpass -1 10000 gain 1.2 stats 2>&1 | awk '/^RMS lev dB/{print $4}')
  echo "$pk $lo"
}

# fin IN NAME LOUD_DB [loop]: level by weighted RMS (peak capped at
# -2 dBFS), end fade for one-shots, encode mono MP3
fin() {
  local in=$1 name=$2 tgt=$3 mode=${4:-}
  local pk rms g
  if [[ $mode != loop ]]; then
    sx "$in" "$TMP/f.wav" fade t 0.001 reverse fade q 0.012 reverse
  else
    cp "$in" "$TMP/f.wav"
  fi
  read -r pk rms < <(level "$TMP/f.wav")
  g=$(awk -v p="$pk" -v r="$rms" -v t="$tgt" 'BEGIN{g=t-r; if (p+g>-2) g=-2-p; printf "%.2f", g}')
  sx "$TMP/f.wav" -b 16 "$TMP/$name.wav" gain "$g" dither
  # lame records its start delay and end padding in the file's Info tag, and the
  # game's decoder strips them: that is what keeps the loops gapless (never pass -t).
  lame --quiet -q 2 -b 96 -m m "$TMP/$name.wav" "$OUT/$name.mp3"
  echo "  $name.mp3"
}

# mkloop IN OUT LEN XF: make IN (at least LEN+XF seconds) into a seamless loop
# of LEN seconds by crossfading its tail past LEN into its head.
mkloop() {
  local in=$1 out=$2 len=$3 xf=$4
  sx "$in" $F "$TMP/lh.wav" trim 0 "$xf" fade q "$xf"
  sx "$in" $F "$TMP/lt.wav" trim "$len" "$xf" fade q 0 "$xf" "$xf"
  sx -m -v 1 "$TMP/lh.wav" -v 1 "$TMP/lt.wav" $F "$TMP/lx.wav"
  sx "$in" $F "$TMP/lb.wav" trim "$xf" "$(calc "$len-$xf")"
  sx "$TMP/lx.wav" "$TMP/lb.wav" $F "$out"
}

# Small building blocks ----------------------------------------------------

# sox -R starts every noise generator from the same seed, so pieces of noise
# that should differ are cut from a random place in a longer stretch
# click OUT LEN LO HI: a tiny band-limited noise tick with a fast decay
click() {
  local o; rnd o 0 1
  sx $G -n $F "$1" synth "$(calc "$o+$2")" whitenoise trim "$o" sinc "$3-$4" fade l 0.0003 "$2" "$2"
}
# thud OUT F1 F2 LEN: a falling sine knock (board, door)
thud() { sx $G -n $F "$1" synth "$4" sine "$2/$3" fade l 0.002 "$4" "$4"; }
# bubble OUT F LEN: a rising sine blip, the sound of a bubble or a plop
bubble() {
  local f2; f2=$(calc "$2*1.9")
  sx $G -n $F "$1" synth "$3" sine "$2/$f2" fade h 0.003 "$3" "$(calc "$3*0.8")"
}

# ---------------------------------------------------------------- effects
echo "effects:"
T=$TMP

# Selection button: a soft round "pop"
add 1.0 "$(gen 0.10 sine 950/420 fade l 0.0015 0.10 0.10)"
add 0.25 "$(gen 0.05 sine 1900/840 fade l 0.001 0.05 0.05)"
mixdown "$T/sel.wav" lowpass 3500
fin "$T/sel.wav" "Selection button" -25

# Setting button: a gentle two-tone blip, up a fifth
add 0.5 "$(gen 0.09 sine 784 fade h 0.004 0.09 0.08)"
add 0.1 "$(gen 0.05 sine 1568 fade l 0.002 0.05 0.05)"
add 0.5 "$(gen 0.13 sine 1175 fade h 0.004 0.13 0.115)" 0.075
add 0.1 "$(gen 0.06 sine 2350 fade l 0.002 0.06 0.06)" 0.075
mixdown "$T/set.wav" lowpass 4500
fin "$T/set.wav" "Setting button" -25

# Salt shaker: four shakes, each a cloud of little grains hitting the lid
for v in 1 2 3 4 5 6; do
  rnd d 0.002 0.006; click "$T/grain$v.wav" "$d" 2500 9000
done
for s in 0 0.17 0.34 0.51; do
  for k in $(seq 1 22); do
    rnd t 0 0.10; rnd v 0.25 1.0; g=$(( RANDOM % 6 + 1 ))
    add "$v" "$T/grain$g.wav" "$(calc "$s+$t")"
  done
  # a soft hiss under the grains of each shake
  add 0.10 "$(gen 0.12 pinknoise sinc 3000-9000 fade h 0.02 0.12 0.08)" "$s"
done
mixdown "$T/salt.wav"
fin "$T/salt.wav" "Salt shaker" -25

# Microwave close: a padded door thunk and the latch clicking shut
thud "$T/door.wav" 140 60 0.22
click "$T/latch1.wav" 0.012 1500 5000
click "$T/latch2.wav" 0.008 2500 6000
add 0.45 "$T/door.wav"
add 0.25 "$(gen 0.07 brownnoise lowpass 600 fade l 0.002 0.07 0.07)"
add 0.7 "$(gen 0.06 sine 420/300 fade l 0.002 0.06 0.06)"
add 0.35 "$T/latch1.wav" 0.045
add 0.25 "$T/latch2.wav" 0.075
mixdown "$T/mwclose.wav" lowpass 6000
fin "$T/mwclose.wav" "Microwave close" -24

# Microwave oven start and stop: the fan and transformer hum, then a beep
add 0.35 "$(gen 2.2 sine 120 fade q 0.15 2.2 0.25)"
add 0.25 "$(gen 2.2 sawtooth 120 lowpass 700 lowpass 900 fade q 0.15 2.2 0.25)"
add 0.3 "$(gen 2.2 pinknoise sinc 200-1500 tremolo 11 20 fade q 0.2 2.2 0.3)"
add 0.35 "$(gen 0.32 sine 1319 fade h 0.006 0.32 0.08)" 2.3
add 0.06 "$(gen 0.32 sine 2638 fade h 0.006 0.32 0.08)" 2.3
mixdown "$T/mw.wav"
fin "$T/mw.wav" "Microwave oven start and stop" -25

# Onion and tomato cut: a short crunch as the blade goes through, then the
# knife meets the board
for k in $(seq 1 9); do
  rnd t 0 0.035; rnd v 0.2 0.6; g=$(( RANDOM % 6 + 1 ))
  add "$v" "$T/grain$g.wav" "$t"
done
thud "$T/board.wav" 230 120 0.09
click "$T/blade.wav" 0.01 1800 6000
add 0.45 "$T/blade.wav" 0.04
add 0.55 "$T/board.wav" 0.045
add 0.8 "$(gen 0.04 sine 700/500 fade l 0.001 0.04 0.04)" 0.045
add 0.2 "$(gen 0.05 brownnoise lowpass 1500 fade l 0.001 0.05 0.05)" 0.045
mixdown "$T/chop.wav"
fin "$T/chop.wav" "Onion and tomato cut" -24

# Burger slice: a swish of the knife through the bun (the sound rises as the
# high band fades in over the low one) and a soft chop at the end
add 0.5 "$(gen 0.45 pinknoise sinc 500-2500 fade h 0.15 0.45 0.3)"
add 0.35 "$(gen 0.45 pinknoise sinc 2500-8000 fade h 0.3 0.45 0.12)"
add 0.45 "$T/board.wav" 0.42
add 0.6 "$(gen 0.04 sine 650/480 fade l 0.001 0.04 0.04)" 0.42
add 0.25 "$T/blade.wav" 0.415
mixdown "$T/slice.wav"
fin "$T/slice.wav" "Burger slice" -24

# Flour pouring and sugar pouring: a soft, dry, sandy stream
sx $G -n $F "$T/sand.wav" synth 2.1 pinknoise sinc 1200-8000 tremolo 5.3 25 tremolo 8.7 20
add 0.5 "$T/sand.wav"
for k in $(seq 1 90); do
  rnd t 0.05 1.9; rnd v 0.05 0.3; g=$(( RANDOM % 6 + 1 ))
  add "$v" "$T/grain$g.wav" "$t"
done
mixdown "$T/flour.wav" fade q 0.15 2.1 0.6 lowpass 7000
fin "$T/flour.wav" "Flour pouring and sugar pouring" -24

# Milk and chocolate pour: a liquid stream with bubbles and a few glugs
sx $G -n $F "$T/stream.wav" synth 1.9 pinknoise sinc 200-1400 tremolo 6.5 40 tremolo 2.1 25
add 0.5 "$T/stream.wav"
for k in $(seq 1 16); do
  rnd t 0.03 1.55; rnd f 380 900; rnd l 0.03 0.06; rnd v 0.15 0.35
  bubble "$T/bub$k.wav" "$f" "$l"
  add "$v" "$T/bub$k.wav" "$t"
done
for t in 0.15 0.62 1.1; do
  rnd f 170 240; bubble "$T/glug$t.wav" "$f" 0.09
  add 0.45 "$T/glug$t.wav" "$t"
done
mixdown "$T/milk.wav" fade q 0.08 1.9 0.45 lowpass 3500
fin "$T/milk.wav" "Milk and choclate pour" -24

# Egg crack: a crisp crackle of shell, three or four quick snaps
click "$T/snap1.wav" 0.006 1800 7000
click "$T/snap2.wav" 0.004 2500 8000
click "$T/snap3.wav" 0.005 1500 6000
thud "$T/tap.wav" 700 420 0.03
add 0.6 "$T/tap.wav"
add 1.0 "$T/snap1.wav"
add 0.6 "$T/snap2.wav" 0.012
add 0.7 "$T/snap3.wav" 0.029
add 0.35 "$T/snap2.wav" 0.052
add 0.2 "$T/snap1.wav" 0.07
mixdown "$T/crack.wav"
fin "$T/crack.wav" "Egg crack" -25

# Egg brack: the shell cracks open and the egg drops out with a soft plop
add 1.0 "$T/crack.wav"
for k in $(seq 1 8); do
  rnd t 0.09 0.22; rnd v 0.1 0.35; g=$(( RANDOM % 6 + 1 ))
  add "$v" "$T/grain$g.wav" "$t"
done
bubble "$T/plop.wav" 300 0.11
bubble "$T/plop2.wav" 420 0.06
add 0.8 "$T/plop.wav" 0.34
add 0.5 "$T/plop2.wav" 0.47
add 0.2 "$(gen 0.08 pinknoise sinc 300-2000 fade l 0.002 0.08 0.08)" 0.345
mixdown "$T/brack.wav" lowpass 6000
fin "$T/brack.wav" "Egg brack" -24

# Meat grinder: a ratcheting crank over a low grinding rumble
click "$T/tooth.wav" 0.006 900 3500
for k in $(seq 0 16); do
  rnd v 0.3 0.6; add "$v" "$T/tooth.wav" "$(calc "0.02+$k*0.056")"
done
add 0.15 "$(gen 1.05 brownnoise sinc 100-500 tremolo 9 60)"
add 0.45 "$(gen 1.05 pinknoise sinc 300-1500 tremolo 4.5 70)"
mixdown "$T/grind.wav" fade q 0.04 1.05 0.15
fin "$T/grind.wav" "Meat grinder" -24

# Hand: squeezing and kneading dough, a soft squelch four times in a 3 s loop.
# Every squelch ends well before the loop point, so the loop joins silently.
k=0
for s in 0.02 0.77 1.52 2.27; do
  k=$((k+1)); rnd d 0.34 0.42; rnd tr 18 28; rnd o 0 2
  add 0.7 "$(gen "$(calc "$o+$d")" pinknoise trim "$o" sinc 250-1500 tremolo "$tr" 55 fade h 0.07 "$d" "$(calc "$d-0.08")")" "$s"
  for j in 1 2 3; do
    rnd t 0.04 0.3; rnd f 220 420; rnd v 0.1 0.25
    bubble "$T/sq$k$j.wav" "$f" 0.035
    add "$v" "$T/sq$k$j.wav" "$(calc "$s+$t")"
  done
done
mixdown "$T/hand.wav" lowpass 2500 pad 0 1
sx "$T/hand.wav" $F "$T/hand3.wav" trim 0 3
fin "$T/hand3.wav" "Hand" -26 loop

# Stove button on and off: the knob turning, click ... click
click "$T/k1.wav" 0.006 2200 7000
click "$T/k2.wav" 0.006 1800 6000
thud "$T/kb.wav" 1100 800 0.02
add 0.8 "$T/k1.wav"
add 0.5 "$T/kb.wav"
add 0.7 "$T/k2.wav" 0.14
add 0.4 "$T/kb.wav" 0.14
mixdown "$T/knob.wav" pad 0 0.12
fin "$T/knob.wav" "Stove button on and off" -26

# Gas: a steady soft hiss with a slow whoosh swelling once per 3 s loop
sx $G -n $F "$T/gas.wav" synth 3.3 pinknoise gain -6 sinc 2500-9000 tremolo 0.6667 15
sx $G -n $F "$T/whoosh.wav" synth 3.3 pinknoise gain -6 sinc 250-1500 tremolo 0.3333 60
add 0.6 "$T/gas.wav"; add 0.35 "$T/whoosh.wav"
mixdown "$T/gasraw.wav"
mkloop "$T/gasraw.wav" "$T/gas3.wav" 3 0.3
fin "$T/gas3.wav" "Gas" -28 loop

# Food fry: sizzling fat, a hiss bed with lots of little crackles and spits
sx $G -n $F "$T/bed.wav" synth 3.3 whitenoise gain -6 sinc 3000-10000 tremolo 3 30 tremolo 13 20
mkloop "$T/bed.wav" "$T/bedloop.wav" 3 0.3
add 0.12 "$T/bedloop.wav"
for k in $(seq 1 230); do
  # crackles stay inside the loop so none is cut at the loop point
  rnd t 0 2.95; rnd v 0.1 0.7; g=$(( RANDOM % 6 + 1 ))
  add "$v" "$T/grain$g.wav" "$t"
done
for k in $(seq 1 7); do
  rnd t 0.05 2.9; rnd f 900 1600; rnd v 0.05 0.12
  bubble "$T/spit$k.wav" "$f" 0.02
  add "$v" "$T/spit$k.wav" "$t"
done
mixdown "$T/fry3.wav" trim 0 3 lowpass 9000
fin "$T/fry3.wav" "Food fry" -27 loop

# ---------------------------------------------------------------- music
echo "music:"
EIGHTH=11025                      # 120 bpm: an eighth note is 0.25 s
M=$TMP/m; mkdir -p "$M"

# timbres: note TIMBRE FREQ SAMPLES OUT (each note fits its own slot, the
# envelope ends with a 10 ms fade at the end of the slot)
note() {
  local tim=$1 f=$2 n=$3 out=$4
  case $tim in
    marimba)   # warm wooden bar: fundamental plus the bright 4th partial
      add 0.64 "$(gen 1.7 sine "$f" fade l 0.003 1.7 1.7)"
      add 0.16 "$(gen 0.25 sine "$(calc "$f*3.93")" fade l 0.001 0.25 0.25)"
      add 0.04 "$(gen 0.02 pinknoise sinc 200-3000 fade l 0.0005 0.02 0.02)" ;;
    keys)      # soft bell-piano for the chords
      add 0.7 "$(gen 1.4 sine "$f" fade l 0.006 1.4 1.4)"
      add 0.15 "$(gen 0.5 sine "$(calc "$f*2")" fade l 0.004 0.5 0.5)"
      add 0.05 "$(gen 0.3 sine "$(calc "$f*3")" fade l 0.004 0.3 0.3)" ;;
    bass)      # round plucked bass
      add 0.7 "$(gen 1.2 sine "$f" fade l 0.008 1.2 1.2)"
      add 0.2 "$(gen 0.4 triangle "$(calc "$f*2")" fade l 0.005 0.4 0.4)" ;;
    glock)     # gentle glockenspiel
      add 0.6 "$(gen 1.2 sine "$f" fade l 0.002 1.2 1.2)"
      add 0.12 "$(gen 0.3 sine "$(calc "$f*2.76")" fade l 0.001 0.3 0.3)" ;;
  esac
  mixdown "$out" pad 0 "${n}s" trim 0 "${n}s" fade t 0 "${n}s" 441s
}

# voice NAME TIMBRE TOKENS...: tokens are NOTE:EIGHTHS, CHORD,NOTES:EIGHTHS
# or R:EIGHTHS; writes $M/NAME.wav
voice() {
  local name=$1 tim=$2; shift 2
  local i=0 files=() tok pitch len n p k
  for tok in "$@"; do
    pitch=${tok%%:*}; len=${tok##*:}; n=$((len*EIGHTH)); i=$((i+1))
    local f=$M/$name$i.wav
    if [[ $pitch == R ]]; then
      sx $G -n $F "$f" trim 0 "${n}s"
    else
      k=0
      for p in ${pitch//,/ }; do
        k=$((k+1)); note "$tim" "$(hz "$p")" "$n" "$M/$name${i}_$k.wav"
        add 0.33 "$M/$name${i}_$k.wav"
      done
      mixdown "$f"
    fi
    files+=("$f")
  done
  sx "${files[@]}" $F "$M/$name.wav"
}

# Sixteen bars in C major: C F G C | C Am F-G C | F C Dm G | C F G C
MEL_A=(C5:1 E5:1 G5:2 E5:2 C5:2   F5:2 A5:2 G5:2 F5:2   E5:1 F5:1 G5:2 D5:2 B4:2   C5:4 R:2 G4:2
       C5:1 E5:1 G5:2 C6:2 G5:2   A5:2 C6:2 A5:2 E5:2   F5:2 A5:2 G5:2 B4:2        C5:6 R:2)
MEL_B=(A5:1 G5:1 F5:2 A5:2 C6:2   G5:1 F5:1 E5:2 G5:2 E5:2   F5:1 E5:1 D5:2 F5:2 A5:2   G5:2 B5:2 D6:4
       E6:2 D6:1 C6:1 G5:2 E5:2   F5:2 A5:2 C6:2 A5:2   G5:2 F5:1 E5:1 D5:2 B4:2   C5:3 R:1 G4:1 A4:1 B4:1 R:1)
voice mel marimba "${MEL_A[@]}" "${MEL_B[@]}"
# the glockenspiel doubles the tune an octave up in the second half
GL=(R:64)
for tok in "${MEL_B[@]}"; do
  p=${tok%%:*}; l=${tok##*:}
  if [[ $p == R ]]; then GL+=("R:$l"); else GL+=("${p%?}$(( ${p: -1} + 1 )):$l"); fi
done
voice glock glock "${GL[@]}"

b() { echo "$1:2 $2:2 $1:2 $2:2"; }   # bass: root and fifth on the beats
BASS=($(b C3 G2) $(b F2 C3) $(b G2 D3) $(b C3 G2)
      $(b C3 G2) $(b A2 E3) F2:2 C3:2 G2:2 D3:2 $(b C3 G2)
      $(b F2 C3) $(b C3 G2) $(b D3 A2) G2:2 D3:2 G2:2 B2:2
      $(b C3 G2) $(b F2 C3) $(b G2 D3) C3:2 G2:2 C3:2 G2:1 R:1)
voice bass bass "${BASS[@]}"

C=C4,E4,G4; Fc=C4,F4,A4; Gc=B3,D4,G4; Am=C4,E4,A4; Dm=D4,F4,A4
c() { echo "R:2 $1:2 R:2 $1:2"; }     # chords on the off-beats 2 and 4
CH=($(c $C) $(c $Fc) $(c $Gc) $(c $C)
    $(c $C) $(c $Am) R:2 $Fc:2 R:2 $Gc:2 $(c $C)
    $(c $Fc) $(c $C) $(c $Dm) $(c $Gc)
    $(c $C) $(c $Fc) $(c $Gc) R:2 $C:2 R:4)
voice chords keys "${CH[@]}"

# a very soft shaker on the eighths, leaning on the off-beats
sx $G -n $F "$M/tick.wav" synth 0.035 whitenoise gain -6 sinc 5000-12000 fade l 0.001 0.035 0.035
sx "$M/tick.wav" $F "$M/tickA.wav" pad 0 "${EIGHTH}s" trim 0 "${EIGHTH}s"
sx "$M/tickA.wav" $F "$M/tickB.wav" vol 0.45
TK=()
for i in $(seq 1 64); do TK+=("$M/tickB.wav" "$M/tickA.wav"); done
sx "${TK[@]}" $F "$M/ticks.wav"

# stereo mix: each voice placed a little left or right
st() { echo "|sox -V1 $M/$1.wav -p remix 1v$2 1v$3"; }
MIXS=(-v 0.55 "$(st mel 0.8 0.6)" -v 0.17 "$(st glock 0.55 0.85)"
      -v 0.30 "$(st chords 0.6 0.8)" -v 0.55 "$(st bass 0.72 0.72)"
      -v 0.14 "$(st ticks 0.85 0.5)")
sox -V1 -m "${MIXS[@]}" -r $R -c 2 -e floating-point -b 32 "$M/dry.wav"

# A room reverb would ring across the loop point, so reverberate two copies
# back to back and keep the second, which already carries the tail of the
# first at its start. The loop is rotated 50 ms so that the file starts and
# ends in the quiet just before the downbeat.
sox -V1 "$M/dry.wav" "$M/dry.wav" -e floating-point -b 32 "$M/dry2.wav"
sox -V1 "$M/dry2.wav" -e floating-point -b 32 "$M/wet2.wav" reverb 30 60 55 70 8 -4
sox -V1 "$M/wet2.wav" -e floating-point -b 32 "$M/loop.wav" trim "$((32*R - R/20))s" "$((32*R))s"
read -r pk rms < <(level "$M/loop.wav")
g=$(awk -v p="$pk" -v r="$rms" 'BEGIN{g=-26-r; if (p+g>-2) g=-2-p; printf "%.2f", g}')
sox -V1 "$M/loop.wav" -b 16 "$M/BG.wav" gain "$g" dither
lame --quiet -q 2 -b 160 -m j "$M/BG.wav" "$OUT/BG.mp3"
echo "  BG.mp3"
