#pragma once
// What the chart list windows (the list editor and the list utilities) do
// with files: the codes of the name file, loading a list's codes, saving
// codes back with their name-record numbers, and the few settings they keep
// in section "SubLists" of the settings file.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vorn {

struct Context;

// The order of the windows' sorted code boxes: regardless of case, then by
// the bytes, so that the order does not depend on how codes were added.
bool ChartListCodeLess(std::string_view a, std::string_view b);
void SortChartListCodes(std::vector<std::string>& codes);

// True when one of `codes` equals `code` trimmed and in upper case (both
// sides compared that way).
bool HoldsCodeNoCase(const std::vector<std::string>& codes, std::string_view code);

// The trimmed code of every record of the name file of ChtData, sorted; sets
// NameCount. A missing name file holds none.
std::vector<std::string> NameFileCodes(Context& ctx);

// The trimmed codes of the list file `fileName` (relative to ChtData),
// sorted; sets ListCount. A missing list file is created empty (when the
// folder cannot take it, the list is simply empty). A list that cannot be
// read (more entries than a 16-bit count holds, not a regular file) is
// refused with a message naming it and nothing: the file stays as it is, and
// the window is to open no list, so that no save can replace it.
std::optional<std::vector<std::string>> LoadChartListCodes(Context& ctx,
                                                           const std::string& fileName);

// Replaces the list file `fileName` (relative to ChtData) with `codes` in
// the order given: blank texts are skipped, and every other code is written
// with the number of the first name record whose trimmed code equals it
// exactly (case counts); a code the name file does not hold is left out.
// The name file is read once. Nothing happens for a blank file name. Sets
// NameCount; the busy pointer shows while it runs. A failed write throws
// VbError and leaves the old list whole.
void SaveChartListCodes(Context& ctx, const std::string& fileName,
                        const std::vector<std::string>& codes);

// Column count of the editor's code list from the stored "Columns": nothing
// (the design's 5 stay) when the value is not a number; the nearest whole
// number (halves to even) when that is 1 to 15, else 5.
std::optional<int> StoredCodeColumns(const std::string& value);
// Column count from the column box: the nearest whole number when the text
// is a number that is neither 0 nor above 15 and comes out at 1 or more;
// nothing (no change) otherwise.
std::optional<int> TypedCodeColumns(const std::string& text);

// The list shown last ("SubLists" "Last"): its index when it is a number
// from 0 to count - 1, else 0 (list A).
int LastChartList(const Context& ctx, int count);
void SaveLastChartList(const Context& ctx, int index);
// "SubLists" "Columns".
std::string StoredCodeColumnsText(const Context& ctx);
void SaveCodeColumns(const Context& ctx, int columns);

}  // namespace vorn
