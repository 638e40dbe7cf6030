#pragma once
// The rules of the data modification dialog: one price column (Open to
// Close) or the volume of the selected grid rows multiplied or divided by 10
// or 100, to mend values stored in the wrong unit. Only the grid's texts
// change; the price file changes when the grid is saved.

#include <string>

#include "pricedata/PriceGrid.h"

namespace vorn {

struct Context;

// The factors in the order of the dialog's options: "x 10", "x 100", "/ 10", "/ 100".
struct ScaleFactor {
    bool divide = false;
    int factor = 10;
};
ScaleFactor ScaleFactorOf(int factorIndex);

// The description of the item ticked (0 Open to 4 Volume), and the texts
// before any tick and after the tick is taken away.
std::string ItemDescription(int item);
inline const char* const kFirstItemDescription =
    "This procedure multiplies or divides the VOLUMES of the highlighted record/s, by the factor "
    "selected. ";
inline const char* const kNoItemDescription = "No data item to Adjust";
inline const char* const kNoRowsText = "There are no records selected";

// "Modify record  7" or "Modify records  3 to  5" (the numbers with their
// leading blank).
std::string ModifyRowsText(int first, int last);

// The grid column an item preselects from the column last right-clicked:
// Open to Close (3 to 6) themselves, anything else the volume (7).
int PreselectedColumn(int adjustColumn);

// One cell scaled. A volume is taken as a whole 32-bit number (halves to
// even), divided keeping the whole part towards zero and written as digits
// ("1500", "-1"); a price is taken as a single, scaled in single arithmetic
// and written with one to four decimals and no zero before the point
// ("12.0", ".015"). A value of 0 (an empty or non-numeric text too) stays as
// it is; so does one whose result would pass its range (OutOfRange).
enum class ScaleOutcome { Changed, Unchanged, OutOfRange };
ScaleOutcome ScaleCellText(std::string& text, int column, ScaleFactor f);

// PROCESS: scales column `column` (3 to 7; 0 does nothing) of rows
// first..last. No rows (first or last 0) only beeps; so does a value left
// for its range, once a run.
void ScaleGridRows(Context& ctx, IPriceGrid& grid, int first, int last, int column,
                   int factorIndex);

}  // namespace vorn
