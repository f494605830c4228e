#!/bin/sh
# The GPU path draws what the software path draws. Every stage's first boss phase is practised
# through both paths with the same keys, under a display (Xvfb's software OpenGL will do): the
# shot held, a bomb at frame 400. Frame 380 shows the boss, its bullets, the player's shots, the
# stage's scenery and the board; frame 406 the bomb and its cut-in over all of them. Each pair
# must agree block by block; a pair of different frames must not, or the comparison proves
# nothing.
#   draw_paths_test.sh SIMULATOR DATA PICTURE_DIFFERENCE [KEEP_FOLDER]
set -eu
sim=$1
data=$2
compare=$3
keep=${4:-}
# Filtering, rounding and the rotation steps of the software path's tiles move a few of the
# 4,800 blocks past this, none past two and a half times it; a missing bomb, boss or board, or
# additive drawing blended, move hundreds.
limit=24
allowed=32
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf '1-420 Z\n400 X\n' >"$work/keys"
failed=0
for stage in 0 1 2 3 4 5 6 7; do
    difficulty=1
    [ "$stage" = 7 ] && difficulty=2
    for path in software gpu; do
        # The OpenGL driver leaks a little and is unloaded before the leak check can name it,
        # so leaks are looked for on the software path only.
        leaks=1
        [ "$path" = gpu ] && leaks=0
        ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=$leaks" "$sim" --data "$data" --stage "$stage" --difficulty "$difficulty" --practice 0 \
            --frames 410 --keys "$work/keys" --draw-path "$path" \
            --shot "380:$work/s$stage-380-$path.png" --shot "406:$work/s$stage-406-$path.png" \
            >"$work/run.out" 2>&1 || {
            echo "stage $stage through the $path path did not run:"
            cat "$work/run.out"
            exit 1
        }
    done
    for frame in 380 406; do
        printf 'stage %s frame %s: ' "$stage" "$frame"
        "$compare" "$work/s$stage-$frame-software.png" "$work/s$stage-$frame-gpu.png" "$limit" "$allowed" ||
            failed=1
    done
done
printf 'control, frames 380 and 406 of stage 0: '
status=0
"$compare" "$work/s0-380-software.png" "$work/s0-406-gpu.png" "$limit" "$allowed" || status=$?
if [ "$status" != 1 ]; then
    echo "two different frames were not told apart (status $status)"
    failed=1
fi
[ -n "$keep" ] && cp "$work"/*.png "$keep"/
exit "$failed"
