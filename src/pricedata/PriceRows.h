#pragma once
// Sorting the price data grid's rows by date and deleting rows from it. Both
// change the grid only; the price file changes when the grid is saved.

#include <cstdint>
#include <vector>

#include "common/GapSort.h"
#include "pricedata/PriceGrid.h"

namespace vorn {

struct Context;

// The file a sort leaves the sorted records in, in ChtData; it stays there.
inline const char* const kSortWorkFile = "Temp.Wk1";
// A second work file of the sort, never left in ChtData.
inline const char* const kSortSpareFile = "Temp.Wk2";

// The key a row sorts by: the number at the start of its date text, so a
// stored date "yyyymmdd" is that number, "5/1/04" gives 5 and a blank 0.
double DateSortKey(const PriceRecord& r);

// Sort List: under the progress box "NOW SORTING DATA FILE  -  WAIT" the rows
// become records (as a save builds them), are put in date order, written to
// "Temp.Wk1" and refilled into the grid, so every cell comes back in its
// normal form. Raises as RecordFromRow does, leaving the grid unchanged.
void SortGridRows(Context& ctx, IPriceGrid& grid);

// Delete Rows for the selected rows first..last: asks "Delete row 7 ?" or
// "Delete items 3 to 5 ?" (by the Rec numbers; "Delete Rows", OK and
// Cancel); OK deletes them and numbers the rows anew. A single row whose Rec
// cell is empty is refused with "Only transactions can be deleted" ("Delete
// Transaction"). True when rows were deleted.
bool DeleteGridRows(Context& ctx, IPriceGrid& grid, int first, int last);

// Writes 1, 2, ... into the Rec column.
void NumberRows(IPriceGrid& grid);

}  // namespace vorn
