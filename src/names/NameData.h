#pragma once
// The check of the name file against the price files of the data folder:
// entries without a price file may be removed (the name file is then
// rewritten without them in category order) and price files without an
// entry may get one, appended at the end.

#include <functional>
#include <string>
#include <vector>

namespace vorn {

struct Context;

// The answers of the four-button question.
namespace yestoall {
inline constexpr int Yes = 0, YesToAll = 1, No = 2, Cancel = 3;
}

// What the check shows and asks through its window.
struct NameDataView {
    // The four-button question (message, heading); returns an answer above.
    std::function<int(const std::string& message, const std::string& heading)> ask;
    // "Name File entry exists but NO Data file" enabled or greyed.
    std::function<void(bool)> removalLabel;
    // "Data file exists but NO Name File entry : " enabled or greyed.
    std::function<void(bool)> addLabel;
    // The code the open question is about, or "Checking".
    std::function<void(const std::string&)> showCode;
};

// Unfinished: a file could not be written (named in a message); the check
// run again finishes the work.
enum class NameDataEnd { Completed, Cancelled, Unfinished };

// The key of the check's sort: the category as three digits or more, the
// type and the trimmed code, cut or padded to 12.
std::string NameFileSortKey(const char* record);

// Rewrites the name file without the records flagged 1, in key order, every
// byte of the kept records unchanged (a copy goes to "names.bak" first), and
// renumbers the chart lists. Returns the number of records dropped.
std::int32_t SortNameFile(Context& ctx);

// The whole check, from one read of the name file and one listing of
// "*.WDT". Cancel stops at once: entries flagged so far stay flagged, no
// sort runs, entries added so far stay. A completed check ends by
// renumbering the chart lists (after the entries were added), whether or
// not it sorted. Price files whose name cannot be a
// code (over 6 characters, or failing IsSafeCode) are not offered; they are
// named once at the end.
NameDataEnd CheckNameDataFiles(Context& ctx, const NameDataView& view);

}  // namespace vorn
