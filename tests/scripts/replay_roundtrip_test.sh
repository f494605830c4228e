#!/bin/sh
# A recorded run plays back to the same state: the autoplayer's run of stage 0 saved as a replay
# file, then that file played, end on the same frame with the same digest.
#   replay_roundtrip_test.sh SIM
sim=$1
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
"$sim" --stage 0 --difficulty 2 --frames 3000 --autoplay --no-drawing --state \
    --record "$root/run.dat" >"$root/recorded.state" || exit 1
[ "$(wc -c <"$root/run.dat")" -eq 2160088 ] || { echo "the replay file is not 2160088 bytes"; exit 1; }
frames=$(sed 's/.*"frame":\([0-9]*\),.*/\1/' "$root/recorded.state")
"$sim" --replay "$root/run.dat" --frames "$frames" --state >"$root/played.state" || exit 1
cat "$root/recorded.state" "$root/played.state"
# The mode (Play or ReplayPlay) and the best score (a replay leaves the player's alone) differ by
# design; everything else, the digest included, must not.
strip() { sed 's/"mode":[0-9]*,//; s/"hiScore":[0-9]*,//' "$1"; }
[ "$(strip "$root/recorded.state")" = "$(strip "$root/played.state")" ] ||
    { echo "the playback differs from the run"; exit 1; }
grep -q '"mode":51,' "$root/played.state" || { echo "the playback was not a replay"; exit 1; }
grep -q '"score":0,' "$root/recorded.state" && { echo "nothing was scored"; exit 1; }
# Drawing changes nothing of the run: a drawn playback ends in the same state.
"$sim" --replay "$root/run.dat" --frames "$frames" --state --shot "$frames:$root/last.png" \
    >"$root/drawn.state" || exit 1
cmp -s "$root/played.state" "$root/drawn.state" || { echo "the drawn playback differs"; exit 1; }
# A file that is not a whole replay is refused.
head -c 1000 "$root/run.dat" >"$root/short.dat"
"$sim" --replay "$root/short.dat" --frames 10 2>/dev/null && { echo "a short file played"; exit 1; }
exit 0
