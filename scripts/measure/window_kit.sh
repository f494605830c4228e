# Sourced by the scripts that play the real game in a window under Xvfb. After `. window_kit.sh`:
#   start_window_game BUILD_FOLDER DISPLAY_NUMBER [ENVIRONMENT...]
# copies the game into a scratch folder (its files never touch the build), starts Xvfb and the
# game with the environment given, answers the full-screen question with no and focuses the
# window. Sets $scratch, $game and $xvfb; stop_window_game ends both and removes the scratch.

# Top-level windows by name (xdotool's own search misses SDL's message box), waiting up to 20 s.
find_window() {
    for _ in $(seq 1 40); do
        id=$(xwininfo -root -children | grep -F "\"$1\":" | awk '{print $1}')
        [ -n "$id" ] && { echo "$id"; return 0; }
        sleep 0.5
    done
    return 1
}

start_window_game() {
    build=$(cd "$1" && pwd)
    export DISPLAY=:$2
    shift 2
    scratch=$(mktemp -d)
    cp "$build/tessivane" "$scratch/"
    ln -s "$build/dat" "$scratch/dat"
    Xvfb "$DISPLAY" -screen 0 800x600x24 >/dev/null 2>&1 &
    xvfb=$!
    sleep 1
    (cd "$scratch" && exec env ASAN_OPTIONS=detect_leaks=0 "$@" ./tessivane) &
    game=$!
    # The start-up question about the full screen, when the platform can show it: no.
    if question=$(find_window 'About Screen'); then
        xdotool windowfocus "$question"
        sleep 0.3
        xdotool key Escape
    fi
    xdotool windowfocus "$(find_window Tessivane)"
}

stop_window_game() {
    kill "$game" 2>/dev/null || true
    sleep 1
    kill "$xvfb" 2>/dev/null || true
    rm -rf "$scratch"
}
