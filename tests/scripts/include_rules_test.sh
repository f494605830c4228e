#!/bin/sh
# The include checker against small planted trees: each case is one file with one include, and
# whether the rules allow it.
checker=$1
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
failures=0
check() { # expected-exit file include
    tree="$root/case$4/src"
    mkdir -p "$tree/$(dirname "$2")"
    printf '#include "%s"\n' "$3" >"$tree/$2"
    "$checker" "$tree" 2>/dev/null
    got=$?
    if [ "$got" -ne "$1" ]; then
        echo "FAIL: $2 including $3 gave exit $got, expected $1"
        failures=$((failures + 1))
    fi
}
check 1 draw/hud.cpp shell/mainloop.h 1
check 1 boss/stage0/river.cpp frontend/pause.h 2
check 1 frontend/pause.cpp shell/stage_flow.h 3
check 1 core/run.cpp draw/music.h 4
check 1 platform/draw.cpp core/run.h 5
check 1 platform/platform.h boss/boss.h 6
check 0 shell/play_frame.cpp frontend/pause.h 7
check 0 main.cpp shell/mainloop.h 8
check 0 frontend/menu.cpp frontend/menu_state.h 9
check 0 draw/hud.cpp core/run.h 10
check 0 core/save.cpp platform/platform.h 11
check 0 platform/blit.cpp blend.h 12
check 0 core/run.cpp stages.h 13
exit $((failures > 0))
