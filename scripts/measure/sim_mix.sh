#!/bin/sh
# Captures the game's own mix of one autoplayed run, exactly, through the simulator: the whole
# mix, the music alone, and the music with each effect alone, then prints the loudness and true
# peak of the whole and each effect's level over the music (effect_levels.py).
#   scripts/measure/sim_mix.sh SIM DATA_FOLDER OUT_FOLDER STAGE DIFFICULTY FRAMES [SIM FLAGS...]
# For example, two minutes of stage 0 on Easy with a bomb pressed at frame 2500:
#   echo '2500 X' >bomb.keys
#   scripts/measure/sim_mix.sh build/release/tessivane-sim build/test/dat /tmp/mix 0 1 7200 \
#       --keys bomb.keys
# EFFECTS="18 3" measures only those sound numbers. Needs ffmpeg and python3-numpy. The raw
# files are 48 kHz stereo float, 6.4 kB a frame each.
set -eu
sim=$1 data=$2 out=$3 stage=$4 difficulty=$5 frames=$6
shift 6
here=$(cd "$(dirname "$0")" && pwd)
mkdir -p "$out"
run() { # mix file, then its own flags
    mix=$1
    shift
    "$sim" --stage "$stage" --difficulty "$difficulty" --frames "$frames" --autoplay \
        --no-drawing --data "$data" --mix "$out/$mix" "$@" >/dev/null
}
run full.raw "$@"
run bed.raw --effects none "$@"
for number in ${EFFECTS:-$(awk '{print $2}' "$out/full.raw.events" | sort -nu)}; do
    run "effect-$number.raw" --effects "$number" "$@"
    rm -f "$out/effect-$number.raw.events"
done
rm -f "$out/bed.raw.events"
loudness() {
    ffmpeg -nostats -hide_banner -f f32le -ar 48000 -ac 2 -i "$1" -af ebur128=peak=true \
        -f null - 2>&1 | grep -E '^ +(I|Peak):' | tr -s ' ' | tr '\n' ' '
}
echo "whole mix: $(loudness "$out/full.raw")"
echo "music:     $(loudness "$out/bed.raw")"
/usr/bin/python3 "$here/effect_levels.py" "$out"
