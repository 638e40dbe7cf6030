#pragma once
// Printing the snapshot sheet on show as a report within the list margins:
// a centred bold title (the window's caption and the date) with the page
// number, two bold lines of column headings, one line a row with the code
// and type left-aligned and the values right-aligned at fixed fractions of
// the usable width, and a small closing line "VORN Investor Software".

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "details/Snapshot.h"
#include "platform/Picture.h"

namespace vorn {

struct Context;
class IPrintSetupHost;

// Where column c stands, as a fraction of the usable width: columns 1 and 2
// start there, the others end there.
inline constexpr std::array<double, kSnapColumns> kSnapColumnFractions = {
    0.01, 0.09, 0.28, 0.38, 0.50, 0.57, 0.68, 0.78, 0.95};

// The report of one copy, taken from the sheet before printing.
struct SnapReport {
    std::string title;  // the window's caption, two blanks and the medium date
    std::vector<std::array<std::string, kSnapColumns>> rows;
};
SnapReport TakeSnapReport(const ISnapSheet& sheet, const std::string& caption,
                          std::string_view todayYmd);

// Positions from the margins' corner, in twips: the line pitch is the height
// of "R" rounded, times 1.3, rounded again; column c at the usable width x
// its fraction, rounded (halves to even).
struct SnapReportLayout {
    std::int32_t width = 0, height = 0;
    std::int16_t line = 0;
    std::array<std::int16_t, kSnapColumns> x{};
};
SnapReportLayout SnapReportLayoutOf(std::int32_t width, std::int32_t height, double textHeightR);

// Prints one copy as one document under the progress box ("Report
// Printing", "PRINTING  -  WAIT"): line n of a page at n x the pitch; the
// title on line 0, the headings on lines 3 and 4, rows from line 5; a new
// page when the next line would reach the usable height. Rows whose type
// reads "Name", "CURRENT HOLDINGS :", "DIVIDEND SUMMARY :" or "Current
// Holdings Totals :", or whose latest price reads "Unit Cost", print bold.
// A failure abandons the document, closes the progress box and is raised
// again.
void PrintSnapshot(Context& ctx, IPrinter& printer, const SnapReport& report);

// "&Print": an orientation that is neither portrait nor landscape becomes
// portrait; the Print dialog and, without a print font, the font dialog
// (SelectChartFont); then PrintCopies copies, rounded. Close in a dialog
// prints nothing. A failure says so (PrintGridSelection).
void PrintSnapshotSheet(Context& ctx, IPrintSetupHost& host, const ISnapSheet& sheet,
                        const std::string& caption, const PrinterForCopy& makePrinter);

}  // namespace vorn
