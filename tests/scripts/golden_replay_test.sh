#!/bin/sh
# The golden replays under tests/golden/ play to their expected digests: a change that alters
# gameplay shows up here, and is accepted only by regenerating them (scripts/golden_replays).
#   golden_replay_test.sh SIM DATA_FOLDER GOLDEN_FOLDER
sim=$1 data=$2 golden=$3
if [ -z "$sim" ] || [ ! -x "$sim" ]; then
    echo "no simulator given: skipped"
    exit 77
fi
failed=0
while read -r name frames expected; do
    state=$("$sim" --data "$data" --replay "$golden/$name.rpy" --frames "$frames" --state) ||
        { echo "$name: the simulator failed"; failed=1; continue; }
    digest=$(echo "$state" | grep -o '"digest":"[0-9a-f]*"' | cut -d'"' -f4)
    if [ "$digest" = "$expected" ]; then
        echo "$name: $frames frames, digest $digest as expected"
    else
        echo "$name: digest $digest after $frames frames, expected $expected"
        echo "  $state"
        failed=1
    fi
done <"$golden/expected.txt"
exit $failed
