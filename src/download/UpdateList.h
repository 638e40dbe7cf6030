#pragma once
// The update list "Update.Lst" in the program folder: one security per line,
// code, category and name separated by commas. The update list window edits
// it; the update run takes its codes when only listed securities are
// updated.

#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace vorn {

class FileSystem;

inline const char* const kUpdateListName = "Update.Lst";
inline const char* const kUpdateListBackupName = "Update.Bak";

struct UpdateListLine {
    std::string Code;      // as stored, blanks around it dropped
    std::string Category;  // as stored ("" when empty)
    std::string Name;
};

// The program folder (ending in "\") followed by "Update.Lst".
std::string UpdateListPath(const std::string& system);

// The lines of the list's contents: three fields a line, read as the old
// field-by-field reading took them (blanks around a field dropped, a quoted
// field may hold commas; missing fields are empty). Blank lines hold no
// entry.
std::vector<UpdateListLine> ParseUpdateList(std::string_view contents);
// The same from the file; a missing file is an empty list.
std::vector<UpdateListLine> ReadUpdateList(const FileSystem& fs, const std::string& path);

// The codes the update run takes: each code trimmed, in upper case and cut
// to six characters; empty codes left out.
std::unordered_set<std::string> UpdateListCodes(const std::vector<UpdateListLine>& lines);

}  // namespace vorn
