#!/bin/sh
# The records checker against small planted object files. Every case's src/ tree holds one
# listed global, core/run.cpp's Listed, and the case's own file; the table lists Listed and the
# case's lines; the case says whether the check passes.
checker=$1
compiler=${2:-c++}
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
failures=0
compile() { # source object
    printf '%s\n' "$1" >"$2.cpp"
    mkdir -p "$(dirname "$2")"
    "$compiler" -std=c++20 -O2 -x c++ -c "$2.cpp" -o "$2" && rm "$2.cpp"
}
check() { # case expected-exit file source [table lines]
    tree="$root/case$1"
    mkdir -p "$tree/src/core" "$tree/src/$(dirname "$3")"
    printf 'Listed 4 run kept\n%s' "${5:-}" >"$tree/table"
    if ! compile 'int Listed; int Bump() { return ++Listed; }' "$tree/src/core/run.cpp.o" ||
        ! compile "$4" "$tree/src/$3.o"; then
        echo "FAIL: case $1 does not compile"
        failures=$((failures + 1))
        return
    fi
    sh "$checker" "$tree" cat "$tree/table" >"$tree/output" 2>&1
    got=$?
    if [ "$got" -ne "$2" ]; then
        echo "FAIL: case $1 ($3) gave exit $got, expected $2:"
        cat "$tree/output"
        failures=$((failures + 1))
    fi
}
check 1 1 boss/stage0/final_boss.cpp 'static double Planted; double Touch(double v) { return Planted += v; }'
check 2 1 player/shots.cpp 'int Count() { static int calls; return ++calls; }'
check 3 1 input/input.cpp 'thread_local int Tick; int Step() { return ++Tick; }'
check 4 1 draw/shake.cpp 'double Shake; double Step() { return ++Shake; }' 'Shake 4 drawing kept'
check 5 1 draw/shake.cpp 'int Shake; int Step() { return ++Shake; }' 'Shake 4 drawing kept
Ghost 4 run kept'
check 6 1 draw/shake.cpp 'int Shake; int Step() { return ++Shake; }' 'Shake 4 drawing kept
Shake 4 drawing kept'
check 7 0 draw/shake.cpp 'int Shake = 7; int Step() { return ++Shake; }' 'Shake 4 drawing kept'
check 8 0 platform/window.cpp 'static int Handle; int Open() { return ++Handle; }'
check 9 0 draw/names.cpp 'static const int Table[4] = {1, 2, 3, 4};
const char* const Names[2] = {"a", "b"};
int Read(int i) { return Table[i] + Names[i][0]; }'
# The report names the planted static and its object file.
grep -q "boss/stage0/final_boss.cpp.o: Planted (8 bytes" "$root/case1/output" ||
    { echo "FAIL: the report does not name the planted static"; failures=$((failures + 1)); }
exit $((failures > 0))
