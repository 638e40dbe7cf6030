#pragma once
// The work of the security details window ("StockInf"): the look-up of one
// code's details with its last price and yield, the name and class lines,
// the window's kept layout "LVCols.txt", and what a row click picks for the
// name-file transfer. The window shows what these return.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "details/SecurityDetails.h"
#include "settings/ShellState.h"

namespace vorn {

class FileSystem;

inline const char* const kLayoutFileName = "LVCols.txt";
inline const char* const kLastPriceLabel = "Last Price";
inline const char* const kYieldLabel = "Yield %";

// What opened the window, as CallerCode holds it.
namespace stockmode {
inline constexpr Caller Chart =
    Caller::StockDetailsOfChart;  // the chart window's "Show &Stock Details"
inline constexpr Caller Transfer =
    Caller::StockDetailsTransfer;  // the fundamentals table's name-file transfer
inline constexpr Caller CloseAtOnce =
    Caller::StockDetailsCloseAtOnce;  // the header file was missing at loading
}  // namespace stockmode

// The fundamentals grid as the window reads it in the transfer mode.
class IDetailsTable {
public:
    virtual ~IDetailsTable() = default;
    // Column 1 of the active row, as it stands.
    virtual std::string ActiveCode() const = 0;
    virtual int Cols() const = 0;
    virtual std::string Heading(int col) const = 0;
};

struct StockDetailsView {
    std::string code;  // the code box's text afterwards
    // The list rows (label, value); unchanged when `keepList`.
    bool keepList = false;
    std::vector<std::pair<std::string, std::string>> rows;
    bool found = false;
    std::string nameLine, classLine;
    float lastClose = 0;  // the close of the code's price file
};

// Looks up the code typed (blanks around it removed, in capitals) with the
// labels of the header file, in the details of the download System folder,
// the price and name files of ChtData and the class table of System. Found: one row per column
// (values formatted, their blanks kept), then "Last Price" and "Yield %". Not in the index or the
// file: the single row "NO DATA FOR " + code and empty name and class lines. An index entry with a
// start record below 1: an empty list. An empty code keeps the list.
StockDetailsView LookUpStockDetails(const FileSystem& fs, const ShellState& folders,
                                    const DetailLabels& labels, const std::string& typed);

// "Last Price": "#.00#" (.00 for none); "Yield %": the shown dividend of
// column 15 over the last close, "#.00# %", empty when either is missing.
std::string LastPriceText(float lastClose);
std::string YieldText(const std::string& shownDividend, float lastClose);

// "LVCols.txt": the window's outer width and height, the widths of the
// columns "Description" and "Value" (twips). Only four numbers other than
// zero count.
using DetailsLayout = std::array<double, 4>;
std::optional<DetailsLayout> ParseDetailsLayout(std::string_view text);
std::string FormatDetailsLayout(const DetailsLayout& layout);
// Kept in the download System folder `downloadSystem` (none when it is blank).
std::optional<DetailsLayout> ReadDetailsLayout(const FileSystem& fs,
                                               const std::string& downloadSystem);
// Written whole; a failure is passed over (the next opening keeps the design size).
void WriteDetailsLayout(const FileSystem& fs, const std::string& downloadSystem,
                        const DetailsLayout& layout);

// The fundamentals column a clicked row names: the first column whose
// heading (trimmed) equals the row's label (trimmed); 0 for "Last Price",
// "Yield %" and labels that head no column.
int TransferColumnFor(const IDetailsTable& table, const std::string& label);
// The question before the transfer ("Copy to Name file").
std::string TransferQuestion(const std::string& label);

}  // namespace vorn
