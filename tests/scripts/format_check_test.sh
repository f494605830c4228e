#!/bin/sh
# The format check against small planted trees: each case is one file, formatted or not, beside
# a formatted src/main.cpp, and whether the check must refuse the tree.
checker=$1
style=$2
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
failures=0
formatted='int Twice(int x) {
    return 2 * x;
}
'
misformatted='int Twice(int x){return 2*x;}
'
check() { # expected-exit file text case
    tree="$root/case$4"
    mkdir -p "$tree/$(dirname "$2")"
    mkdir -p "$tree/src"
    cp "$style" "$tree/.clang-format"
    printf '%s' "$formatted" >"$tree/src/main.cpp"
    printf '%s' "$3" >"$tree/$2"
    sh "$checker" "$tree" 2>/dev/null
    got=$?
    if [ "$got" -ne "$1" ]; then
        echo "FAIL: $2 gave exit $got, expected $1"
        failures=$((failures + 1))
    fi
}
check 1 src/core/run.cpp "$misformatted" 1
check 1 tools/assetgen/images/sky.cpp "$misformatted" 2
check 1 tests/fixtures.h "$misformatted" 3
check 1 bench/bench_common.h "$misformatted" 4
check 0 bench/bench_common.h "$formatted" 5
check 1 fuzz/fuzz_entries.cpp "$misformatted" 8
check 0 docs/notes.cpp "$misformatted" 6 # outside the checked folders
check 0 src/core/notes.txt "$misformatted" 7
exit $((failures > 0))
