#!/bin/sh
# The autoplayer is deterministic: two runs of the same flags end in the same state and record
# the same replay, and that replay plays the run again to the same digest.
#   autoplay_repeat_test.sh SIM
sim=$1
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
flags="--stage 0 --difficulty 2 --frames 1500 --no-drawing --state"
"$sim" $flags --autoplay --record "$root/first.dat" >"$root/first.state" || exit 1
"$sim" $flags --autoplay --record "$root/second.dat" >"$root/second.state" || exit 1
"$sim" --replay "$root/first.dat" --frames 1500 --state >"$root/replayed.state" || exit 1
cat "$root/first.state" "$root/second.state" "$root/replayed.state"
cmp -s "$root/first.state" "$root/second.state" || { echo "two runs differ"; exit 1; }
# Past the save's date (offsets 4 to 19) the two recordings are the same bytes.
cmp -s -i 20 "$root/first.dat" "$root/second.dat" || { echo "the recorded replays differ"; exit 1; }
digest() { sed 's/.*"digest":"\([0-9a-f]*\)".*/\1/' "$1"; }
[ "$(digest "$root/first.state")" = "$(digest "$root/replayed.state")" ] ||
    { echo "the replay differs"; exit 1; }
# The run must have done something worth repeating: moved and scored.
grep -q '"playerX":224.0000' "$root/first.state" && { echo "the player never moved"; exit 1; }
grep -q '"score":0,' "$root/first.state" && { echo "nothing was scored"; exit 1; }
exit 0
