#!/bin/sh
# The house's include rules, checked over a source tree (default: this checkout's src/):
#  - only shell/ and main.cpp include shell/ headers; only they and frontend/ include frontend/;
#  - core/ includes only core/ and platform/;
#  - platform/ includes nothing of the game.
# Prints every violation as file:line and exits 1 when there is any.
src=${1:-$(dirname "$0")/../../src}
cd "$src" || exit 2
status=0
report() {
    echo "include rule broken: $1 ($2)" >&2
    status=1
}
for file in $(find . -name '*.cpp' -o -name '*.h' | sed 's#^\./##' | sort); do
    folder=${file%%/*}
    [ "$folder" = "$file" ] && folder=top
    grep -n '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$file" | while IFS= read -r line; do
        target=$(echo "$line" | sed 's/.*include[[:space:]]*"\([^"]*\)".*/\1/')
        where="$file:${line%%:*}"
        case "$target" in
        */*) targetFolder=${target%%/*} ;;
        *) targetFolder=$folder ;; # a header beside the file
        esac
        case "$folder:$targetFolder" in
        shell:* | top:*) ;;
        frontend:shell) echo "$where|the front end includes $target" ;;
        frontend:*) ;;
        platform:platform) ;;
        platform:*) echo "$where|platform/ includes $target" ;;
        core:core | core:platform) ;;
        core:*) echo "$where|core/ includes $target" ;;
        *:shell | *:frontend) echo "$where|$folder/ includes $target" ;;
        esac
    done
done >"${TMPDIR:-/tmp}/include_rules.$$"
while IFS='|' read -r where what; do report "$where" "$what"; done <"${TMPDIR:-/tmp}/include_rules.$$"
rm -f "${TMPDIR:-/tmp}/include_rules.$$"
exit $status
