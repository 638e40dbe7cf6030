#!/usr/bin/env bash
# Fails on a catch block of src/ that holds nothing at all (run by ctest as
# EmptyCatches): a failure is reported, or a helper names why it is of no
# account (RemoveIfPresent, TryRename, TryVal, TrySaveSetting ...), or a
# comment inside the block says why it is passed over.
# Usage: check_empty_catch.sh [src folder]
# The folders in CHECK_EMPTY_CATCH_SKIP (blank-separated; none by default)
# are not checked.
set -euo pipefail
src=${1:-"$(dirname "$0")/../src"}
skip=${CHECK_EMPTY_CATCH_SKIP-""}
cd "$src"

prune=()
for folder in $skip; do prune+=(-path "./$folder" -prune -o); done
mapfile -d '' files < <(find . "${prune[@]}" -type f \( -name '*.h' -o -name '*.cpp' \) -print0 |
    sort -z)
[ ${#files[@]} -eq 0 ] && exit 0

# One "file:line" for every catch whose braces hold only blanks.
found=$(perl -0777 -ne '
    while (/\bcatch\s*\([^()]*\)\s*\{\s*\}/g) {
        my $line = 1 + (substr($_, 0, $-[0]) =~ tr/\n//);
        (my $file = $ARGV) =~ s#^\./##;
        print "$file:$line\n";
    }' "${files[@]}")

[ -z "$found" ] && exit 0
while read -r where; do
    echo "empty catch: $where: report the failure, or say in the block why it is passed over" >&2
done <<<"$found"
exit 1
