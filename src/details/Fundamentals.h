#pragma once
// The work of the fundamentals table ("Fundamentals"): its rows from the
// details file, the kept column widths and hidden columns, the price and
// yield columns, the sorts by yield and by class, the rows put into chart
// list Z and a column copied into the name file's Other Details. The window
// holds the grid; these take and return values.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "details/SecurityDetails.h"

namespace vorn {

class FileSystem;

// Registry values of the table.
inline const char* const kFundWidthsValue = "ASX Details";
inline const char* const kFundHiddenValue = "ASX Columns";
// At most this many stored widths are read.
inline constexpr int kFundMaxWidthEntries = 60;

inline const char* const kFundCaption = "Fundamentals";
inline const char* const kFundDataCaption = "ASX Security Data";
inline const char* const kFundNoData = "There is no fundamental data";
inline const char* const kPriceHeading = "Price $";
inline const char* const kYieldHeading = "Yield %";
inline const char* const kClassHeading = "Ind Class";

// One table row: column 1 the code without blanks, columns 2 to `columns`
// the shown values of the record's details.
std::vector<std::string> DetailsRowTexts(const SecurityDetailsRecord& rec, int columns);

// The stored hidden columns: every entry (cut at commas) whose value is above
// 1 and at most `columns`, in stored order.
std::vector<int> ParseHiddenColumns(std::string_view stored, int columns);
// The value to store: each hidden column from 2 to `columns` in ascending
// order as " n", followed by a comma unless it is the last column.
std::string FormatHiddenColumns(const std::vector<bool>& hidden, int columns);
// hidden[c] for column c (index 0 unused).

// The price and yield cells of a row: the last close "#0.00#" when above 0;
// the dividend (the leading number of column 15's shown text) over the last
// close in percent, rounded to 4 decimals, "000.0" when above 0.
struct PriceYield {
    std::string price, yield;
};
PriceYield PriceYieldCells(std::string_view dividendText, float lastClose);

// Row orders (0-based positions of the rows as they stand, in their new order).
// By yield, highest first (compared as numbers; empty keys last), ties by code.
std::vector<int> YieldOrder(const std::vector<std::string>& yields,
                            const std::vector<std::string>& codes);
// By code, ascending.
std::vector<int> CodeOrder(const std::vector<std::string>& codes);
// By class ascending (empty keys last), ties by column 10 (a number with
// thousands separators) ascending.
std::vector<int> ClassOrder(const std::vector<std::string>& classes,
                            const std::vector<std::string>& issued);

// Rewrites chart list Z of the chart data folder `chtData` from these codes (blanks removed; empty
// ones passed over), each with the number of the first name record holding it; codes not in the
// name file are left out, a code given twice is written twice. List Z is emptied first whatever
// follows. Returns the entries written.
int WriteScanListOfCodes(const FileSystem& fs, const std::string& chtData,
                         const std::vector<std::string>& codes);

// The industry classes of the three-character codes of the name file in
// `chtData` (both
// without blanks, classes not empty), in file order.
using ClassTable = std::vector<std::pair<std::string, std::string>>;
ClassTable ThreeCharacterClasses(const FileSystem& fs, const std::string& chtData);
// The class shown for a code: that of its first three characters, "000".
std::string ClassCellFor(const ClassTable& table, std::string_view code);

// Copies a column of the table into the Other Details of the name file in
// `chtData`: every
// name record whose code (trimmed) is a row's code takes the row's text with
// commas removed, cut to 15 characters; an empty text changes nothing. The
// name file is copied to "names.bak" and rewritten once, atomically; record
// numbers stay. Returns the number of name records changed (nothing is
// written when there are none).
struct TransferRow {
    std::string code, text;
};
int TransferToOtherDetails(const FileSystem& fs, const std::string& chtData,
                           const std::vector<TransferRow>& rows);
// The message after it.
std::string TransferMessage(int changed);

}  // namespace vorn
