#!/bin/sh
# The same run ends in the same state, to the digest, in the sanitizer build and in the Release
# build: tessivane-sim on the first stage on Hard with the same keys, into the mid-boss.
#   same_state_test.sh TEST_SIM RELEASE_SIM KEYS FRAMES
# Each simulator runs from its own copy in a fresh folder beside the test build's dat/ (the
# generator makes the same bytes in every build), so the saves that earlier runs left in the
# build folders change nothing.
test_sim=$1
release_sim=$2
keys=$3
frames=$4
if [ -z "$release_sim" ] || [ ! -x "$release_sim" ]; then
    echo "no Release tessivane-sim given (configure with -DTESSIVANE_RELEASE_SIM=PATH): skipped"
    exit 77
fi
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
data="$(cd "$(dirname "$test_sim")" && pwd)/dat"
run() { # name simulator
    mkdir "$root/$1"
    cp "$2" "$root/$1/tessivane-sim"
    ln -s "$data" "$root/$1/dat"
    "$root/$1/tessivane-sim" --stage 0 --difficulty 2 --frames "$frames" --keys "$keys" \
        --state >"$root/$1.state"
}
run sanitized "$test_sim" &
sanitized=$!
run release "$release_sim" &
release=$!
wait $sanitized || { echo "the sanitizer build's simulator failed"; exit 1; }
wait $release || { echo "the Release build's simulator failed"; exit 1; }
echo "sanitizer build: $(cat "$root/sanitized.state")"
echo "Release build:   $(cat "$root/release.state")"
if grep -q '"bossPhase":-1' "$root/release.state"; then
    echo "the run never reached the mid-boss"
    exit 1
fi
cmp -s "$root/sanitized.state" "$root/release.state"
