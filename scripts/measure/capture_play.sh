#!/bin/sh
# Plays the real game under Xvfb with SDL's disk audio driver and records its own mix:
# the title, the main menu, then a direct run of stage 1 played for about two and a half
# minutes with the shot held, weaving left and right, and two bombs.
#   scripts/measure/capture_play.sh BUILD_FOLDER MIX.raw
# Writes a timeline of what happened when (seconds into MIX.raw) to MIX.raw.times. The game runs
# from a copy of its binary in a scratch folder, so its save files never touch the build.
# Needs xvfb and xdotool; MIX.raw is 48 kHz stereo float.
set -eu
mix=$(realpath "$2")
. "$(dirname "$0")/window_kit.sh"
start_window_game "$1" 77 SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$mix"
started=$(date +%s.%N)
mark() { echo "$(echo "$(date +%s.%N) - $started" | bc) $1" >>"$mix.times"; }
: >"$mix.times"
key() { xdotool key --delay 60 "$@"; }
sleep 6; mark title
sleep 6; key z; mark menu
sleep 8; key Down; sleep 0.5; key z; sleep 2; key z; mark stage
xdotool keydown z
for step in $(seq 1 200); do
    case $((step % 4)) in 0) side=Left ;; 1) side=Right ;; 2) side=Right ;; *) side=Left ;; esac
    xdotool keydown $side; sleep 0.35; xdotool keyup $side; sleep 0.35
    [ "$step" = 60 ] && { key x; mark bomb; }
    [ "$step" = 150 ] && { key x; mark bomb; }
done
xdotool keyup z
mark end
stop_window_game
