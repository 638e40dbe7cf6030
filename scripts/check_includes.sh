#!/usr/bin/env bash
# Checks the include graph between the folders of src/ (run by ctest as
# FolderIncludes). The floors are: platform, then common, then the areas,
# the shell on top (and app, the entry point, above it). It fails when
#   - two folders include each other;
#   - folders include each other round a circle of any length (a/ includes
#     b/, b/ includes c/, c/ includes a/), found by tsort over the folder
#     edges;
#   - platform includes another folder;
#   - common includes anything but platform (common/Context.h, which gathers
#     every area's process-wide values, is the one exception);
#   - a folder other than app includes the shell;
#   - the chart engine includes an area that comes after it (it stands on
#     platform, common, settings and datafiles only).
# Usage: check_includes.sh [src folder]
set -euo pipefail
src=${1:-"$(dirname "$0")/../src"}
cd "$src"

# One "from to file" line per include of another folder's header.
edges=$(grep -rHo --include='*.h' --include='*.cpp' '^#include "[^"/]*/' . |
    sed -E 's#^\./([^/]+)/([^:]*):\#include "([^/]+)/$#\1 \3 \1/\2#' |
    awk '$1 != $2' | sort -u)

fail=0
report() {
    echo "include check: $*" >&2
    fail=1
}

while read -r from to file; do
    [ -z "$from" ] && continue
    case "$from" in
        platform) report "$file includes $to/ (the platform layer stands on nothing)" ;;
        common)
            if [ "$to" != platform ] && [ "$file" != common/Context.h ]; then
                report "$file includes $to/ (common stands on platform only)"
            fi
            ;;
        chart)
            case "$to" in
                platform | common | settings | datafiles) ;;
                *) report "$file includes $to/ (the chart engine comes before it)" ;;
            esac
            ;;
    esac
    if [ "$to" = shell ] && [ "$from" != app ]; then
        report "$file includes shell/ (the shell stands on top)"
    fi
done <<<"$edges"

# Pairs of folders that include each other (common/Context.h's edges aside).
pairs=$(awk '$3 != "common/Context.h" { print $1, $2 }' <<<"$edges" | sort -u)
while read -r a b; do
    [ -z "$a" ] && continue
    if grep -qx "$b $a" <<<"$pairs" && [[ "$a" < "$b" ]]; then
        where=$(awk -v a="$a" -v b="$b" '($1 == a && $2 == b) || ($1 == b && $2 == a) { print $3 }' \
            <<<"$edges" | grep -v '^common/Context.h$' | tr '\n' ' ')
        report "$a/ and $b/ include each other: $where"
    fi
done <<<"$pairs"

# Circles of three folders or more (a pair is told above). tsort names the
# folders of each circle it meets, each including the next, and goes on
# without one of its edges.
loops=$(tsort <<<"$pairs" 2>&1 >/dev/null | sed -n 's/^tsort: //p' || true)
circles=$(awk '/input contains a loop:$/ { if (c) print c; c = ""; next }
    { c = c (c ? " " : "") $0 } END { if (c) print c }' <<<"$loops")
while read -r -a circle; do
    [ "${#circle[@]}" -lt 3 ] && continue
    path="" where=""
    for i in "${!circle[@]}"; do
        a=${circle[i]} b=${circle[(i + 1) % ${#circle[@]}]}
        path+="$a/ -> "
        where+=$(awk -v a="$a" -v b="$b" '$1 == a && $2 == b && $3 != "common/Context.h" { printf "%s ", $3 }' \
            <<<"$edges")
    done
    report "folders include each other round a circle: $path${circle[0]}/: $where"
done <<<"$circles"

exit $fail
