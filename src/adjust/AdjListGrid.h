#pragma once
// What the bulk application of the maintenance list gets of the list
// window: its rows, its status label, the folders of the markets, and the
// removal of the rows it marked D.

#include <array>
#include <functional>
#include <string>

#include "adjust/AdjustList.h"

namespace vorn {

struct Context;

class IAdjListGrid {
public:
    virtual ~IAdjListGrid() = default;
    // Rows 1..RowCount() of the grid, cells as the grid holds them.
    virtual int RowCount() const = 0;
    virtual MaintenanceItem Row(int row) const = 0;
    // Sets field 1..10 of a row (an applied row gets "D" in field 5).
    virtual void SetField(int row, int field, const std::string& text) = 0;
    // The label above the grid, repainted at once.
    virtual void ShowStatus(const std::string& text) = 0;
    // The row the run takes next: its code cell selected, scrolled into view.
    virtual void ShowRowAtWork(int row) = 0;
    // The run's mark of a row it finished with: its flag cell becomes the
    // active one, selected alone; the grid scrolls so that 15 rows stand
    // above it (row r above 15 becomes r - 15 at the top; a grid showing
    // fewer rows keeps row r in view at its foot); an applied row takes the
    // chart font (CFont in CFontSize, plain) in dark red (192).
    virtual void MarkRow(int row, bool applied) = 0;
    // Marks the grid as differing from the file.
    virtual void SetListChanged() = 0;
    // Rewrites the file without the rows flagged D and reloads the grid.
    virtual void DeleteAdjustedItems() = 0;
    // Under data service 3, lines 1 to 5 and 7 of "WMPaths.lst" as read at
    // opening (equities, indices, futures, overseas, options, ASX package);
    // empty texts otherwise.
    virtual const std::array<std::string, 6>& MarketFolders() const = 0;
};

// The bulk application ("&MAKE ADJUSTMENTS"): applies the rows flagged Y.
// An empty one means it is not available yet.
using MakeAdjustmentsRun = std::function<void(Context& ctx, IAdjListGrid& grid)>;

}  // namespace vorn
