#!/bin/sh
# Every writable global of the game library outside platform/ is a record of the records table,
# with the table's size, and every record of the table is such a global.
#   records_table.sh OBJECT_FOLDER LIST_COMMAND...
# OBJECT_FOLDER holds the library's object files under a src/ folder; LIST_COMMAND prints the
# table, a record a line starting "name bytes" (tessivane-sim --records does).
# Writable means .data, .bss and their thread-local and named kin, function-level statics
# included; .rodata and .data.rel.ro hold constants and are not looked at. Prints every
# difference and exits 1 when there is any, 2 when it cannot look.
objects=$1
shift
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
if ! "$@" >"$work/table" || [ ! -s "$work/table" ]; then
    echo "records check: cannot list the records table with: $*" >&2
    exit 2
fi
find "$objects" -name '*.o' -path '*/src/*' ! -path '*/src/platform/*' | sort >"$work/objects"
# A build folder keeps the objects of sources since removed: only those of sources that are
# still there count.
home=$(sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' "$objects/../../CMakeCache.txt" 2>/dev/null)
if [ -n "$home" ]; then
    while IFS= read -r object; do
        source=${object#"$objects"/}
        [ -f "$home/${source%.o}" ] && echo "$object"
    done <"$work/objects" >"$work/kept"
    mv "$work/kept" "$work/objects"
fi
if [ ! -s "$work/objects" ]; then
    echo "records check: no object files under $objects/src" >&2
    exit 2
fi
# One line per object symbol: object<TAB>section<TAB>hex size<TAB>demangled name.
while IFS= read -r object; do
    objdump -tC "$object" | awk -v object="${object#"$objects"/}" -F '\t' '
        match($1, /^[0-9a-f]+ /) {
            # Objects, and thread-local variables, which carry no type of their own.
            type = substr($1, RLENGTH + 7, 1)
            section = substr($1, RLENGTH + 9)
            tls = type == " " && substr($1, RLENGTH + 6, 1) != "d" && section ~ /^\.t(data|bss)/
            if (type != "O" && !tls) next
            size = $2
            sub(/ .*/, "", size)
            name = substr($2, length(size) + 2)
            sub(/^\.hidden /, "", name)
            print object "\t" section "\t" size "\t" name
        }'
done <"$work/objects" >"$work/symbols"
awk -F '\t' '
    function bytes(hex, i, v) {
        v = 0
        for (i = 1; i <= length(hex); i++) v = v * 16 + index("0123456789abcdef", substr(hex, i, 1)) - 1
        return v
    }
    function writable(section) {
        if (section ~ /^\.data\.rel\.ro/) return 0
        return section ~ /^\.(data|bss|tdata|tbss)(\.|$)/ || section == "*COM*"
    }
    # Made by the compiler and the sanitizers, not by the game.
    function generated(name) {
        return name ~ /^(__odr_asan|__asan|__ubsan|__sancov)/ || name ~ /^DW\.ref\./
    }
    NR == FNR {
        split($0, field, " ")
        if (field[1] in listed) {
            print "records check: " field[1] " is listed twice in the records table"
            bad = 1
        }
        listed[field[1]] = field[2]
        next
    }
    writable($2) && !generated($4) {
        found[$4] = 1
        if (!($4 in listed)) {
            print "records check: " $1 ": " $4 " (" bytes($3) " bytes, " $2 ") is not in the records table"
            bad = 1
        } else if (listed[$4] != bytes($3)) {
            print "records check: " $1 ": " $4 " has " bytes($3) " bytes, the records table says " listed[$4]
            bad = 1
        }
    }
    END {
        for (name in listed) {
            if (!(name in found)) {
                print "records check: " name " is in the records table but is no writable global of the game"
                bad = 1
            }
        }
        exit bad
    }' "$work/table" "$work/symbols"
