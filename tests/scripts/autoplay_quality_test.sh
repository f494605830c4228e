#!/bin/sh
# The autoplayer's own quality bars on stage 0, in the Release build (a whole stage each, with
# drawing off and no continues): on Easy it clears the stage losing at most one life; on Hard it
# reaches the final boss (phase 2 on).
#   autoplay_quality_test.sh RELEASE_SIM DATA_FOLDER
sim=$1
data=$2
if [ -z "$sim" ] || [ ! -x "$sim" ]; then
    echo "no Release tessivane-sim given (configure with -DTESSIVANE_RELEASE_SIM=PATH): skipped"
    exit 77
fi
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
run() { # difficulty
    "$sim" --stage 0 --difficulty "$1" --frames 40000 --autoplay --no-continue --no-drawing \
        --data "$data" --report "$root/$1.json" >"$root/$1.txt" || { echo "the simulator failed"; exit 1; }
    head -1 "$root/$1.txt"
}
field() { # file name: the run's own value, the first of that name
    grep -o "\"$2\":-\?[0-9]*" "$1" | head -1 | cut -d: -f2
}
run 1 &
easy=$!
run 2 &
hard=$!
wait $easy || exit 1
wait $hard || exit 1
[ "$(field "$root/1.json" cleared)" = 1 ] || { echo "Easy: stage 0 not cleared"; exit 1; }
[ "$(field "$root/1.json" deaths)" -le 1 ] || { echo "Easy: more than one life lost"; exit 1; }
grep -q '"phase":2,' "$root/2.json" || { echo "Hard: the final boss was not reached"; exit 1; }
exit 0
