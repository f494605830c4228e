#!/bin/sh
# Every C++ source and header under src/ tools/ tests/ bench/ fuzz/ of a checkout (default: this
# one) must be exactly as clang-format leaves it with the checkout's .clang-format.
# Prints every difference and exits 1 when there is any; 2 when it cannot check.
root=${1:-$(dirname "$0")/../..}
cd "$root" || exit 2
if ! command -v clang-format >/dev/null 2>&1; then
    echo "clang-format is not installed" >&2
    exit 2
fi
if [ ! -f .clang-format ]; then
    echo "no .clang-format in $root" >&2
    exit 2
fi
folders=""
for folder in src tools tests bench fuzz; do
    [ -d "$folder" ] && folders="$folders $folder"
done
if [ -z "$folders" ]; then
    echo "none of src/ tools/ tests/ bench/ fuzz/ in $root" >&2
    exit 2
fi
# shellcheck disable=SC2086 # the folder names are plain words
find $folders \( -name '*.cpp' -o -name '*.h' \) -exec clang-format --dry-run --Werror {} + || exit 1
