#pragma once
// Advance/decline totals ("Check Advance/Decline Totals"): the cumulative
// total of a type-3 series is recomputed from a chosen base,
//   Close(n) = Close(n - 1) + High(n) - Low(n), Close(0) = the base,
// each total rounded to a whole number, and the series rewritten whole.
// Also the record-type choice ("Record Types to Check").

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vorn {

struct Context;

inline constexpr int kADTotalsHelpTopic = 350;

inline const char* const kNoAdvanceDeclines = "There are no Advance/Declines";

// The six-character codes of the type-3 securities of the name file of
// ChtData, in file order. A missing name file has none (and is not created).
std::vector<std::string> AdvanceDeclineCodes(const Context& ctx);

// What ShowBase leaves for the window.
struct ADChoice {
    std::string name;  // the series' trimmed name ("" when none matched)
    std::string file;  // the chosen price file's name ("XAD.WDT"), "" when none
    // The base the first record implies, as decimal text; nothing when no
    // file is chosen or it holds no records ("There are no records for "
    // is then shown).
    std::optional<std::string> base;
};

// The series of a list line: every type-3 record whose trimmed code equals
// the line trimmed names it (the last such record wins).
ADChoice ShowBase(Context& ctx, const std::string& line);

// The base box read as the totals take it: the leading number, rounded to a
// whole number (halves to even).
std::int32_t BaseValue(const std::string& text);

// Rewrites the series `file` (a name in ChtData) from the base in one read
// and one atomic rewrite: each Close becomes the running total, each Open 0.
// Shows the file name, " Checked " and the final total ("Advance/Decline"),
// or "There are no records for " and the file when it holds none. Nothing
// for an empty file name. Returns the final total when the series was
// rewritten.
std::optional<std::int32_t> CheckTotals(Context& ctx, const std::string& file, std::int32_t base);

// The base box on Enter or on leaving it: a blank box becomes "0"; then the
// text is tested with IsNumber (which reports a text that is not a number).
// On leaving, a text that is not a number also shows "Base Value must be
// numeric" ("Base Value"). True when the box holds a number.
bool BaseEntered(Context& ctx, std::string& text);
bool BaseLeft(Context& ctx, std::string& text);

// "Proceed" of "Record Types to Check" with the ticks of types 1, 2, 4 and 5:
// sets the four flags; with none ticked shows "No Record Types selected"
// ("Record Types") and returns false (the dialog stays open).
bool ProceedRecordTypes(Context& ctx, const std::array<bool, 4>& ticked);

}  // namespace vorn
