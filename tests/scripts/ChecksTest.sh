#!/usr/bin/env bash
# The include, context and empty-catch checks on small planted source trees: each case
# writes a tree, runs the check on it and expects it to pass, or to fail
# with a message that names what was planted. Run by ctest as ScriptChecks.
set -uo pipefail
scripts=$(cd "$(dirname "$0")/../../scripts" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

passed=0
failed=0

# plant FILE TEXT...: writes the lines TEXT to FILE of the case's tree.
plant() {
    local file=$1
    shift
    mkdir -p "$(dirname "$tree/$file")"
    printf '%s\n' "$@" >"$tree/$file"
}

# newcase NAME: starts an empty tree (src/ and the entry lists beside it).
newcase() {
    name=$1
    tree="$work/$name"
    mkdir -p "$tree/src" "$tree/lists"
}

# expect pass|fail CHECK [TEXT...]: runs the check on the case's tree; a
# failure must print every TEXT.
expect() {
    local want=$1 check=$2
    shift 2
    local out rc=0
    out=$(bash "$scripts/$check" "$tree/src" "$tree/lists" 2>&1) || rc=$?
    local ok=1
    if [ "$want" = pass ] && [ $rc -ne 0 ]; then ok=0; fi
    if [ "$want" = fail ] && [ $rc -eq 0 ]; then ok=0; fi
    local text
    for text in "$@"; do
        grep -qF -- "$text" <<<"$out" || ok=0
    done
    if [ $ok = 1 ]; then
        passed=$((passed + 1))
    else
        failed=$((failed + 1))
        echo "FAILED: $name: expected $check to $want${*:+ naming: $*}; it exited $rc with:" >&2
        echo "$out" >&2
    fi
}

# A header of folder $1 that includes a header of each folder after it.
includer() {
    local from=$1 lines=("#pragma once") to
    shift
    for to in "$@"; do lines+=("#include \"$to/H.h\""); done
    plant "src/$from/H.h" "${lines[@]}"
}

# --- The include check ---

newcase chain_of_three
includer alpha beta
includer beta gamma
includer gamma
expect pass check_includes.sh

newcase circle_of_three
includer alpha beta
includer beta gamma
includer gamma alpha
expect fail check_includes.sh "round a circle" alpha/H.h beta/H.h gamma/H.h

newcase circle_of_four_beside_a_chain
includer alpha beta
includer beta gamma
includer gamma delta
includer delta alpha
includer omega alpha
expect fail check_includes.sh "round a circle" alpha/H.h beta/H.h gamma/H.h delta/H.h

newcase pair_still_told_as_a_pair
includer alpha beta
includer beta alpha
expect fail check_includes.sh "alpha/ and beta/ include each other"

# common/Context.h gathers every area's values: its edges make no circle.
newcase circle_through_the_context_only
includer alpha common
plant src/common/Context.h '#pragma once' '#include "alpha/State.h"'
includer beta alpha
expect pass check_includes.sh

# --- The context check ---

newcase context_pointer_outside_the_list
plant src/names/Rows.h 'namespace vorn {' 'struct Context;' 'void ShowRows(Context& ctx);' \
    'void CountRows(int first,' '               Context* ctx);' '}'
plant lists/names.txt '# names' 'Rows ShowRows'
expect fail check_context.sh "names/Rows.h: CountRows takes the whole context"

# Windows (ui/) are no core: they may hold the context.
newcase context_pointer_listed
plant src/names/Rows.h 'namespace vorn {' 'struct Context;' 'void ShowRows(Context& ctx);' \
    'void CountRows(int first,' '               Context* ctx);' '}'
plant src/names/ui/Form.h 'struct Context;' 'class Form { Context* ctx_; };'
plant lists/names.txt 'Rows ShowRows' 'Rows CountRows'
expect pass check_context.sh

# A kept pointer or a lambda's parameter in a core is told by its class and
# its function.
newcase context_kept_and_reached
plant src/names/Walk.h 'struct Context;' 'class Walker {' 'public:' '    Context* ctx_ = nullptr;' '};'
plant src/names/Walk.cpp '#include "names/Walk.h"' 'int Walk(int n) {' \
    '    auto step = [&](const Context* c) { return c != nullptr; };' '    return n;' '}'
plant lists/names.txt 'Walk Walker'
expect fail check_context.sh "names/Walk.cpp: Walk takes the whole context"

newcase listed_entry_gone
plant src/names/Rows.h 'namespace vorn {' 'void ShowRows(int n);' '}'
plant lists/names.txt 'Rows ShowRows'
expect fail check_context.sh "lists ShowRows of names/Rows" "drop it"

newcase comments_and_texts_do_not_count
plant src/names/Rows.cpp '// ShowRows(Context& ctx) once took the context' \
    'const char* kNote = "Context* here is text";' '/* Context& in a block' '   comment */'
expect pass check_context.sh

# A header declares the context; only sources include it.
newcase header_including_the_context
plant src/common/Context.h '#pragma once' 'namespace vorn { struct Context {}; }'
plant src/names/Rows.cpp '#include "common/Context.h"'
plant src/names/ui/Form.h '#pragma once' '#include "common/Context.h"'
plant src/shell/Main.h '#pragma once' '  #  include "common/Context.h"'
expect fail check_context.sh "names/ui/Form.h includes common/Context.h" \
    "shell/Main.h includes common/Context.h"

newcase header_declaring_the_context
plant src/common/Context.h '#pragma once' 'namespace vorn { struct Context {}; }'
plant src/names/Rows.cpp '#include "common/Context.h"'
plant src/names/ui/Form.h '#pragma once' 'namespace vorn { struct Context; }'
expect pass check_context.sh

# --- The empty-catch check ---

newcase catch_with_nothing_inside
plant src/chart/Draw.cpp 'void Draw() {' '    try {' '        Step();' '    } catch (const VbError&) {' '    }' '}'
plant src/scans/Run.cpp 'void Run() { try { Step(); } catch (...) {} }'
expect fail check_empty_catch.sh "chart/Draw.cpp:4" "scans/Run.cpp:1"

newcase catch_that_says_why_or_acts
plant src/chart/Draw.cpp 'void Draw() {' '    try {' '        Step();' '    } catch (const VbError&) {' \
    '        // the averages end where they failed' '    }' '}'
plant src/chart/Tidy.cpp 'bool Tidy() {' '    try { Step(); } catch (const VbError& e) { return Report(e); }' \
    '    try { Step(); } catch (...) { /* closed after a failure already reported */ }' '}'
expect pass check_empty_catch.sh

# The folders still being cleaned are passed over while they are listed.
newcase catch_in_a_folder_still_listed
plant src/download/Run.cpp 'void Run() { try { Step(); } catch (...) {} }'
plant src/names/Rows.cpp 'void Rows() {}'
CHECK_EMPTY_CATCH_SKIP="download names" expect pass check_empty_catch.sh
CHECK_EMPTY_CATCH_SKIP="names" expect fail check_empty_catch.sh "download/Run.cpp:1"

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
