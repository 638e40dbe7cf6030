#!/usr/bin/env bash
# Checks that the cores of the areas take values, not the whole context (run
# by ctest as ContextEntryPoints). In every area of src/ (each folder but
# platform, common, shell and app), the core (its .h and .cpp files outside
# ui/) may name Context& or Context* only in the entry points its list
# context_entries/<area>.txt beside this script names: the functions the
# windows and the shell call, which unpack the context in one place and hand
# values on. Any other function, member or variable that takes, keeps or
# reaches for the whole context fails the check, and so does a listed entry
# point that no longer does (the lists are kept exact, so they only shrink).
# Across all of src/, no header but common/Context.h itself includes
# common/Context.h: a header declares the context.
#
# A list has one entry point a line: the file within the area without its
# .h or .cpp (one line stands for both) and the name the check tells it by:
#   ChartDrawer DrawMainChart
# The name is the function whose parameter list or body names the context
# (a lambda's or a local variable's counts to the function around it), the
# class that keeps it in a member (or whose constructor takes it), or the
# type alias that names it. Lines starting with # are comments.
# Usage: check_context.sh [src folder] [entry lists folder]
set -euo pipefail
lists=$(cd "${2:-"$(dirname "$0")/context_entries"}" && pwd)
src=${1:-"$(dirname "$0")/../src"}
cd "$src"

# For each mention of Context& or Context* in a core, "file name": the name
# as told above. Comments and literals are left out; braces give the scopes.
scan=$(
    cat <<'EOF'
function reset() {
    depth = 0; pending = ""; incomment = 0
}
function trimright(s) { sub(/[ \t]+$/, "", s); return s }
function lastident(s,    t) {
    t = trimright(s)
    if (match(t, /[A-Za-z_][A-Za-z0-9_]*$/)) return substr(t, RSTART, RLENGTH)
    return ""
}
# The innermost function or class the text stands in ("" at namespace level).
function scopefn(   i) {
    for (i = depth; i >= 1; i--) if (kind[i] == "function") return sname[i]
    return ""
}
function scopeclass(   i) {
    for (i = depth; i >= 1; i--) if (kind[i] == "class") return sname[i]
    return ""
}
function notname(id) {
    return id == "" || id ~ /^(void|bool|char|int|long|short|unsigned|signed|float|double|auto|decltype|sizeof|return|if|for|while|switch|catch|const|std)$/
}
# The name a mention of the context is told by; b is the text of the
# declaration before it, after is the text after it.
function nameof(b, after,    fn, n, i, c, d, open, id, cl) {
    fn = scopefn()
    if (fn != "") return fn
    if (match(b, /(^|[^A-Za-z0-9_])using[ \t]+[A-Za-z_][A-Za-z0-9_]*/)) {
        id = substr(b, RSTART, RLENGTH); sub(/.*using[ \t]+/, "", id); return id
    }
    # The identifier before the outermost parenthesis still open: the
    # function whose parameter list it stands in.
    n = length(b); d = 0; open = 0
    for (i = 1; i <= n; i++) {
        c = substr(b, i, 1)
        if (c == "(") { if (d == 0) open = i; d++ }
        else if (c == ")" && d > 0) { d--; if (d == 0) open = 0 }
    }
    if (open) {
        id = lastident(substr(b, 1, open - 1))
        if (!notname(id)) return id
    }
    cl = scopeclass()
    if (cl != "") return cl
    if (match(after, /^[ \t]*[A-Za-z_][A-Za-z0-9_:]*/)) {
        id = substr(after, RSTART, RLENGTH); gsub(/[ \t]/, "", id); sub(/.*:/, "", id); return id
    }
    return "?"
}
function openscope(p,    fn, q, id, i) {
    fn = scopefn()
    depth++
    if (fn != "") { kind[depth] = "function"; sname[depth] = fn; return }
    if (p ~ /(^|[^A-Za-z0-9_])namespace([^A-Za-z0-9_]|$)/ || p ~ /extern[ \t]*"/) {
        kind[depth] = "namespace"; sname[depth] = ""; return
    }
    i = index(p, "(")
    q = i ? substr(p, 1, i - 1) : p
    if (match(q, /(^|[^A-Za-z0-9_])(class|struct|union)[ \t]+[A-Za-z_][A-Za-z0-9_]*/)) {
        # The last class or struct keyword names it (template <class T> struct X).
        while (match(q, /(^|[^A-Za-z0-9_])(class|struct|union)[ \t]+[A-Za-z_][A-Za-z0-9_]*/)) {
            id = substr(q, RSTART, RLENGTH); q = substr(q, RSTART + RLENGTH)
        }
        sub(/.*[ \t]/, "", id)
        kind[depth] = "class"; sname[depth] = id; return
    }
    if (i) {
        id = lastident(substr(p, 1, i - 1))
        kind[depth] = "function"; sname[depth] = id == "" ? "?" : id; return
    }
    kind[depth] = "block"; sname[depth] = ""
}
FNR == 1 { reset() }
{
    line = $0
    # Comments and the insides of literals never count.
    if (incomment) {
        if ((i = index(line, "*/")) == 0) next
        line = substr(line, i + 2); incomment = 0
    }
    gsub(/"([^"\\]|\\.)*"/, "\"\"", line)
    gsub(/'([^'\\]|\\.)'/, "' '", line)
    while ((i = index(line, "/*")) > 0) {
        j = index(substr(line, i + 2), "*/")
        if (j == 0) { line = substr(line, 1, i - 1); incomment = 1; break }
        line = substr(line, 1, i - 1) " " substr(line, i + 2 + j + 1)
    }
    if ((i = index(line, "//")) > 0) line = substr(line, 1, i - 1)
    if (line ~ /^[ \t]*#/) next
    rest = line
    while (rest != "") {
        b = match(rest, /[{};]/) ? RSTART : 0
        c = 0
        if (match(rest, /(^|[^A-Za-z0-9_])Context[ \t]*[&*]/)) {
            c = RSTART; clen = RLENGTH
            if (substr(rest, c, 1) != "C") { c++; clen-- }
        }
        if (c && (!b || c < b)) {
            print FILENAME, nameof(pending substr(rest, 1, c - 1), substr(rest, c + clen))
            pending = pending substr(rest, 1, c + clen - 1)
            rest = substr(rest, c + clen)
        } else if (b) {
            ch = substr(rest, b, 1)
            pending = pending substr(rest, 1, b - 1)
            if (ch == "{") openscope(pending)
            else if (ch == "}" && depth > 0) depth--
            pending = ""
            rest = substr(rest, b + 1)
        } else {
            pending = pending rest " "
            rest = ""
        }
    }
}
EOF
)

areas=$(for d in */; do
    d=${d%/}
    case "$d" in platform | common | shell | app) ;; *) echo "$d" ;; esac
done)

found=$(
    for area in $areas; do
        find "$area" -path "$area/ui" -prune -o \( -name '*.h' -o -name '*.cpp' \) -print
    done | sort | xargs -r awk "$scan" | sort -u
)

# "area/file name" of every listed entry point, file without its extension.
allowed=$(
    for list in "$lists"/*.txt; do
        [ -e "$list" ] || continue
        area=$(basename "$list" .txt)
        awk -v area="$area" '!/^[[:space:]]*(#|$)/ { print area "/" $1, $2 }' "$list"
    done | sort -u
)

fail=0
for list in "$lists"/*.txt; do
    [ -e "$list" ] || continue
    area=$(basename "$list" .txt)
    if ! grep -qxF "$area" <<<"$areas"; then
        echo "context check: $(basename "$lists")/$area.txt lists the entry points of $area/," \
            "which is no area of src/" >&2
        fail=1
    fi
done

# No header includes common/Context.h: one that passes the context on
# declares it (struct Context;), and the sources that reach into it include
# it, so a change to any area's values rebuilds only those.
including=$(grep -rlE --include='*.h' '^[[:space:]]*#[[:space:]]*include[[:space:]]*"common/Context\.h"' . |
    sed 's|^\./||' | grep -vxF common/Context.h | sort || true)
for header in $including; do
    echo "context check: $header includes common/Context.h: declare struct Context; there" \
        "instead, and include it in the sources that reach into the context" >&2
    fail=1
done

problems=$(awk -v lists="$(basename "$lists")" '
    FNR == 1 { part++ }
    part == 1 { if (NF) allowed[$1 " " $2] = 1; next }
    NF {
        file = $1; stem = file; sub(/\.(h|cpp)$/, "", stem)
        area = file; sub(/\/.*/, "", area)
        seen[stem " " $2] = 1
        if (!((stem " " $2) in allowed))
            printf "context check: %s: %s takes the whole context (Context& or Context*) and is no " \
                "entry point of %s/: hand it the values it uses, or list it in %s/%s.txt if the " \
                "windows call it\n", file, $2, area, lists, area
    }
    END {
        for (k in allowed) if (!(k in seen)) {
            split(k, f, " "); area = f[1]; sub(/\/.*/, "", area)
            printf "context check: %s/%s.txt lists %s of %s (.h/.cpp), which takes no Context& or " \
                "Context* any more: drop it\n", lists, area, f[2], f[1]
        }
    }' <(echo "$allowed") <(echo "$found") | sort)
if [ -n "$problems" ]; then
    echo "$problems" >&2
    fail=1
fi

exit $fail
