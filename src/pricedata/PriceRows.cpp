/*
 * Sorts the price grid's rows by date and deletes confirmed rows, renumbering the Rec column
 * afterwards. The sort turns rows into records, orders them by their date key, writes them to a
 * work file and refills the grid. Deletion goes through the shared confirmation before it touches
 * the grid.
 */
#include "pricedata/PriceRows.h"

#include <algorithm>
#include <utility>

#include "common/Context.h"
#include "common/RowDeletion.h"
#include "datafiles/PriceFile.h"
#include "platform/FileSystem.h"
#include "platform/Numbers.h"
#include "platform/Text.h"

namespace vorn {

double DateSortKey(const PriceRecord& r) {
    return Val(r.Date);
}

void SortGridRows(Context& ctx, IPriceGrid& grid) {
    ITaskBox& box = ctx.taskBox();
    // The guard closes the task box on every exit, including a raise from BuildRecords.
    TaskBoxGuard closeBox(box);
    BusyGuard busy(ctx.busy());
    box.Show("");
    box.SetLabel(1, "NOW SORTING DATA FILE  -  WAIT");
    box.SetLabel(2, "");
    box.SetRange(1, 100);
    box.SetValue(20);

    // A conversion raise here leaves the grid unchanged, since Refill is the last step.
    const std::vector<PriceRecord> recs = BuildRecords(grid);
    std::vector<double> keys;
    keys.reserve(recs.size());
    for (const PriceRecord& r : recs) keys.push_back(DateSortKey(r));
    box.SetValue(40);

    // The order is a list of indexes into recs, so the records are copied out in that order rather
    // than sorted in place.
    const std::vector<std::int32_t> order = DateSortOrder(keys);
    std::vector<PriceRecord> sorted;
    sorted.reserve(recs.size());
    for (std::int32_t i : order) sorted.push_back(recs[static_cast<size_t>(i)]);
    box.SetValue(60);

    RewritePriceFile(ctx.fs(), ctx.shell.ChtData + kSortWorkFile, sorted);
    const std::string spare = ctx.shell.ChtData + kSortSpareFile;
    RemoveIfPresent(ctx.fs(), spare);  // a stale work file that cannot go does not stop the sort
    box.SetValue(80);

    grid.Refill(sorted);
}

bool DeleteGridRows(Context& ctx, IPriceGrid& grid, int first, int last) {
    // Only the end is clamped, to the row count, before the range goes to the confirmation and to
    // DeleteRows.
    last = std::min(last, grid.RowCount());
    if (!ConfirmRowDeletion(ctx, first, last,
                            [&](int r) { return grid.Text(r, pricecol::Rec); }))
        return false;
    grid.DeleteRows(first, last);
    // The rows below the deleted ones have moved up, so the Rec numbers are rewritten from 1 to
    // stay consecutive.
    NumberRows(grid);
    return true;
}

void NumberRows(IPriceGrid& grid) {
    const int n = grid.RowCount();
    for (int r = 1; r <= n; ++r) grid.SetText(r, pricecol::Rec, std::to_string(r));
}

}  // namespace vorn
