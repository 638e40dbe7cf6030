#pragma once
// Industry classes: the table "IndClass.dat" in the program folder, one
// class a line as "Id,name" (three-digit Ids, names without commas, lines
// ending in CR LF). A class whose Id ends in 0 heads the group of the ten
// classes sharing its first two digits.

#include <string>
#include <vector>

namespace vorn {

struct Context;
class FileSystem;

inline const char* const kIndClassFileName = "IndClass.dat";

// System followed by "IndClass.dat".
std::string IndClassPath(const Context& ctx);

struct IndustryClass {
    std::string Id;
    std::string Name;
};

// Every line of the table in the program folder `system` as its first two
// comma-separated fields (quotes allowed, blanks around a field dropped; a
// missing name is ""); a missing file is an empty table.
std::vector<IndustryClass> ReadIndustryClasses(const FileSystem& fs, const std::string& system);
// The same for the program folder System.
std::vector<IndustryClass> ReadIndustryClasses(const Context& ctx);

// The name of the class whose Id equals `code` (both trimmed, compared
// regardless of case: "10" is not "010"); "unknown" when the table is
// missing, holds no such Id, or the first line with it has a blank name.
// The table is that of the program folder `system`.
std::string IndustryClassName(const FileSystem& fs, const std::string& system,
                              const std::string& code);
// The same with the table of System.
std::string IndustryClassName(const Context& ctx, const std::string& code);

// An Id as the table shows it: a number with at least three digits ("7"
// gives "007"); other text as it stands, trimmed.
std::string FormatClassId(const std::string& id);

// True for a group class: the Id is not blank and ends in "0".
bool IsGroupClass(const std::string& id);

// Sorts rows by Id (formatted) ascending the way the editor always has:
// empty Ids first, and rows with equal Ids in no kept order.
void SortIndustryClasses(std::vector<IndustryClass>& rows);

// Rewrites the table (atomically, CR LF): one line "Id,name", both trimmed,
// for each row that is not blank in both cells. Throws VbError on failure,
// leaving the old table whole.
void WriteIndustryClasses(const Context& ctx, const std::vector<IndustryClass>& rows);

// The editor's check of an ended cell edit. Blank text is accepted without
// counting as a change. An Id must be numeric ("Id must be numeric") and a
// name must hold no comma ("Commas cannot be used"), both shown with the
// caption "Industry Class".
enum class ClassEdit { Blank, Accepted, Refused };
ClassEdit CheckClassEdit(Context& ctx, int col, const std::string& text);

}  // namespace vorn
