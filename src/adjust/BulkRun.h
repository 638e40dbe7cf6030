#pragma once
// MAKE ADJUSTMENTS: the maintenance list applied in one run, headless. Every
// row flagged Y is applied in its market folder: new and renamed securities,
// code changes with merged histories, removals, bonus issues, splits,
// dividends and price corrections. After each row the list file is rewritten
// with the row marked D (applied) or N (skipped, the reason in field 10), so
// that a run cut short never applies a row twice; at the end the applied rows
// leave the list, every name file that lost entries is rebuilt and its chart
// lists are renumbered.

#include <functional>
#include <string>
#include <vector>

#include "adjust/AdjListRows.h"

namespace vorn {

class FileSystem;
struct Context;

// The download volume factors of the whole-market service from "WMDef.Lst"
// in the download service's folder: record 1 the equities', record 2 the
// indices'; 10 to the record's volume code when its flag is 1, else 0. A
// missing file (or a record it lacks) leaves a factor as it is.
void GetDLVolFactors(const Context& ctx, float& equities, float& indices);

struct BulkRunResult {
    bool ran = false;       // false: nothing to do (no rows, another data service)
    int applied = 0;        // rows marked D
    int skipped = 0;        // rows marked N, the reason in field 10
    int waiting = 0;        // NI/NL rows that found neither entry nor price file: kept Y
    bool cancelled = false;  // the task box's Cancel stopped the run between rows
    std::vector<std::string> rebuilt;  // folders whose name file was rebuilt
    std::vector<std::string> failed;   // name files that could not be rebuilt
};

// The status line of a run's end.
std::string BulkRunSummary(const BulkRunResult& r);

// What the run reports to the list it works through.
struct BulkRunHooks {
    // The progress line (the list window's status label).
    std::function<void(const std::string&)> status;
    // The row (from 1) about to be applied.
    std::function<void(int row)> showRow;
    // A row (from 1) has been marked D or N: the list file is to record it
    // (an atomic rewrite) before the run goes on. An error stops the run.
    std::function<void(int row, const std::vector<MaintenanceItem>& rows)> recordRow;
};

// Applies the rows flagged Y, marking them in `rows`; rebuilds the name files
// that lost entries and renumbers chart lists. Removing the rows marked D is
// the caller's. Only the data services 1 and 3 are served. A row whose work
// meets a file error is marked N with the error and the run goes on.
BulkRunResult ApplyMaintenanceRows(Context& ctx, std::vector<MaintenanceItem>& rows,
                                   const BulkRunHooks& hooks);

// Writes the rows (the placeholder row left out) as the list at `listPath`
// after a row was marked: the new content is flushed before it replaces the
// old in one rename, the rename left to the disk. A crash leaves the list as
// it was after this or an earlier row, whole; a row met again finds its work
// done (its mark on the event record, its file renamed, its entry changed).
void RecordMarkedRows(const FileSystem& fs, const std::string& listPath,
                      const std::vector<MaintenanceItem>& rows);

// The run on a list held by `file`: lines appended to the file since it was
// loaded join the rows first, every marked row is written at once, and at the
// end the applied rows leave the file. On return `rows` holds what the list
// holds. A list file that cannot be rewritten stops the run (thrown).
BulkRunResult MakeAdjustments(Context& ctx, AdjListFile& file, std::vector<MaintenanceItem>& rows,
                              const std::function<void(const std::string&)>& status,
                              const std::function<void(int)>& showRow = {});

}  // namespace vorn
