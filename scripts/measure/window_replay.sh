#!/bin/sh
# Records a replay in the real window under Xvfb and plays it back there: the menu's direct
# start of stage 0, the talk skipped, the player standing still until the game is over, "no" to
# the continue and "yes" to saving the replay, then the menu's replay list and the replay played.
# A screenshot of each step goes in OUT_FOLDER (PNG), and the saved replay file beside them.
#   scripts/measure/window_replay.sh BUILD_FOLDER OUT_FOLDER
# The game runs from a copy of its binary in a scratch folder, so its files never touch the build.
# Needs Xvfb, xdotool and ffmpeg.
set -eu
mkdir -p "$2"
out=$(cd "$2" && pwd)
. "$(dirname "$0")/window_kit.sh"
start_window_game "$1" 78 SDL_AUDIODRIVER=dummy
trap stop_window_game EXIT
key() { xdotool key --delay 80 "$@"; }
shot() { ffmpeg -loglevel error -y -f x11grab -video_size 800x600 -i "$DISPLAY" -frames:v 1 "$out/$1.png"; }
sleep 8; shot 01-title
key z; sleep 6; shot 02-menu
key Down; sleep 0.5; key z; sleep 2; shot 03-direct; key z; sleep 4; shot 04-stage
# The stage talk is pressed through with Shot, a line a press, and Ctrl held; then the player
# stands still until the game is over.
xdotool keydown Control_L
for _ in $(seq 1 40); do key z; sleep 0.2; done
xdotool keyup Control_L
shot 05-play
# Standing still on Hard, the last life goes in about a minute and a half; the continue screen
# then waits for an answer. No to the continue, then up to "yes" for saving the replay.
sleep 140; shot 06-continue
key Down; sleep 0.5; key z; sleep 2; shot 07-save-replay
key Up; sleep 0.5; key z; sleep 2
ls -l "$scratch"/replay_dat >"$out/replay-files.txt" 2>&1 || true
cp "$scratch"/replay_dat/replay*.dat "$out/" 2>/dev/null || true
# The title again; the menu keeps its cursor on the direct start, two items above the replays.
sleep 4; shot 08-title-again; key z; sleep 6; shot 09-menu-again
key Down; sleep 0.3; key Down; sleep 0.5; key z; sleep 3; shot 10-replay-list
key z; sleep 8; shot 11-playback-8s
sleep 20; shot 12-playback-28s
sleep 60; shot 13-playback-88s
