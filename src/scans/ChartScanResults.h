#pragma once
// What the chart scan window does with its rows: the order of the
// percentage sort, the prompt before rows are deleted, storing the rows as
// chart list Z when the window closes, and the printed report.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Picture.h"
#include "pricedata/PriceReport.h"
#include "settings/ChartFont.h"

namespace vorn {

struct ChartSettingsState;
struct Context;
class FileSystem;
class IBusy;
class IMessages;
class INotice;
class ITaskBox;

// The row order of the percentage sort (element i: the 0-based row that goes
// to place i): largest first, rows without a percentage (0) after the rises,
// the falls last. The key is the leading number of the trimmed text's first
// 12 characters. The program's gap sort, so equal keys are exchanged.
std::vector<std::int32_t> PercentSortOrder(const std::vector<std::string>& percentTexts);

// The question before rows are deleted: "Delete row X ?" for one row (empty
// when its cell is blank), "Delete items A to B ?" with the first and last
// non-blank codes of several; trimmed.
std::string DeleteRowsPrompt(const std::vector<std::string>& texts, bool oneRow);

// One grid row as list Z stores it.
struct ScanListRow {
    std::string code;       // column 1
    std::string recNoText;  // column 9, the record number the scan found
};
// Stores the rows as chart list Z ("SubListZ.Dat" in `chtData`), in their
// order, replacing the list in one step, each code in capitals. Each code
// keeps the record number the scan found while the name file still holds it
// there (in any case); otherwise (the name file was saved since, renumbering
// its records) it takes the first record of the code as the row shows it,
// else of the code in capitals; a code no longer in the name file is left
// out. Shows "Saved" when written; a failure names the file and returns false.
bool SaveScan(const FileSystem& fs, IMessages& messages, INotice& notice,
              const std::string& chtData, const std::vector<ScanListRow>& rows);

// The printed report of the rows (columns 1 to 8 of each).
using ScanPrintRow = std::array<std::string, 8>;
struct ScanReport {
    std::string date;  // the results heading's date
    ScanPrintRow headings;
    std::vector<ScanPrintRow> rows;
};

// Positions of the report in twips from 500 right of and 720 below the
// corner of the printable area (page width and height): W = page width -
// 1000 across and H = page height - 1440 down. Columns at 1 and at W x .10,
// .22, .34, .46, .58, .70, .95; the line height the height of "R" x 1.1, both
// rounded.
struct ScanReportLayout {
    double width = 0, height = 0;
    std::array<double, 8> x{};
    double lineHeight = 0;
};
ScanReportLayout ScanReportLayoutOf(double pageWidth, double pageHeight, double textHeightR);

// Prints one copy as one document in the chart font and orientation of `cs`
// under the progress box ("PRINTING ANALYSIS RESULTS -  WAIT") and the busy
// pointer: the page number, the
// titles and the headings on every page, one line a row. A page ends when
// the next line would reach past H - 720, except that the last row always
// follows the one before it. A failure ends the document with what was
// printed and is raised again.
void PrintScanReport(const ChartSettingsState& cs, ITaskBox& box, IBusy& busy, IPrinter& printer,
                     const ScanReport& report);

// The Print button: an orientation that is neither portrait nor landscape
// becomes portrait; a grid without hits shows "No records to print"; then the
// Print dialog (Cancel prints nothing), the printer font dialog (5 to 12
// points) when no print font is chosen (a cancelled one prints nothing; the
// choice is written under "Chart Fonts"), and PrintCopies copies, each its
// own document numbered from page 1. A failure ends the document with what
// was printed and says so (PrintGridSelection).
void PrintScanResults(Context& ctx, IPrintSetupHost& host, const ScanReport& report,
                      const PrinterForCopy& makePrinter);

}  // namespace vorn
