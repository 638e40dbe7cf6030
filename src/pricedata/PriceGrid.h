#pragma once
// The rules of the price data grid that need no toolkit: what each of its
// nine columns shows of a price record, how a row's texts become a record
// again, which in-cell edits a column takes, the remembered column widths and
// where the view starts after loading. The grid holds texts, never values:
// a cell keeps whatever was typed until the rows are turned into records.

#include <array>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "datafiles/Records.h"

namespace vorn {

inline constexpr int kPriceColumns = 9;

// Column numbers, from 1 as the grid counts them.
namespace pricecol {
inline constexpr int Rec = 1, Date = 2, Open = 3, High = 4, Low = 5, Close = 6, Volume = 7,
                     AdjFactor = 8, AdjDesc = 9;
}

inline constexpr std::array<const char*, kPriceColumns> kPriceHeadings = {
    "Rec", "Date", "Open", "High", "Low", "Close", "Volume", "Adj.Factor", "Adj.Desc."};

// The texts of one row, column 1 at index 0.
using PriceRow = std::array<std::string, kPriceColumns>;

// The row texts showing record `r` as row `row`: the row number without a
// blank, the date without surrounding blanks, prices and the factor in the
// general number form (" 1.25", " .5", "-2", " 1.234568E+07"), the volume
// likewise as a whole number, the description with all 14 characters.
void FillPriceRow(const PriceRecord& r, int row, PriceRow& out);

// The record a row saves as: the date and description cut or blank-padded
// to their fields, prices and the factor by the number at the start of their
// text (0 when none), the volume rounded halves to even, the spare field
// blank. No check of the texts is made. A price beyond the single range or a
// volume beyond 32 bits raises VbError 6.
PriceRecord RecordFromRow(const PriceRow& row);

// What the procedures read of the grid.
class IPriceRows {
public:
    virtual ~IPriceRows() = default;
    virtual int RowCount() const = 0;
    // The texts of row `row` (from 1).
    virtual void ReadRow(int row, PriceRow& out) const = 0;
};

// What the row commands (sort, delete, scaling, printing) read and change of
// the grid.
class IPriceGrid : public IPriceRows {
public:
    // The text of a cell; row 0 holds the column headings.
    virtual std::string Text(int row, int col) const = 0;
    virtual void SetText(int row, int col, const std::string& text) = 0;
    // Deletes rows first..last; the rows below move up.
    virtual void DeleteRows(int first, int last) = 0;
    // Fills the grid anew, one row a record, as loading does.
    virtual void Refill(const std::vector<PriceRecord>& recs) = 0;
};

// Every row as a record, in row order; `progress` (when given) gets each row
// number as it is built. Raises as RecordFromRow does.
std::vector<PriceRecord> BuildRecords(const IPriceRows& rows,
                                      const std::function<void(int)>& progress = {});

// The end of an in-cell edit. Rec and Adj.Factor are not edited (the factor's
// edit is also abandoned, so its old text stays); Open to Volume take only a
// number; Date and Adj.Desc. take any text.
enum class EditVerdict { Accept, Refuse, RefuseAndAbandon };
struct EditCheck {
    EditVerdict verdict = EditVerdict::Accept;
    std::string message;  // shown titled "Data" when the edit is refused
};
EditCheck CheckCellEdit(int col, std::string_view text);

// True for the columns whose cells Enter opens for editing.
bool IsEditableColumn(int col);

// The column widths kept in the user store as "Data_Form": nine whole
// numbers joined by commas.
inline constexpr double kDefaultPriceColumnWidth = 900;
struct StoredColumnWidths {
    bool allDefault = false;                    // every column 900, also as the default
    std::array<double, kPriceColumns> width{};  // the widths to set where `set`
    std::array<bool, kPriceColumns> set{};      // false: the column keeps its width
};
// Empty (blanks aside): all 900. Otherwise part c (split at commas) sets
// column c when its number is above 0 and fits a 16-bit whole number.
StoredColumnWidths ParseColumnWidths(std::string_view stored);
// Widths as whole numbers (halves to even) joined by commas (the scans keep
// theirs the same way).
std::string FormatColumnWidths(std::span<const double> widths);
inline std::string FormatColumnWidths(const std::array<double, kPriceColumns>& widths) {
    return FormatColumnWidths(std::span<const double>(widths));
}

// Where the view starts after loading `rows` rows: with more than 30 rows
// the row 18 above the last is on top and the last row's date cell is
// active; otherwise row 1's date cell, no scroll (topRow 0).
struct LoadedView {
    int topRow = 0;
    int activeRow = 1;
};
LoadedView ViewAfterLoad(int rows);

}  // namespace vorn
