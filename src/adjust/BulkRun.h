#pragma once
// MAKE ADJUSTMENTS: the maintenance list applied in one run, headless. Every
// row flagged Y is applied in its market folder: new and renamed securities,
// code changes with merged histories, removals, bonus issues, splits,
// dividends and price corrections. After each row the list file is rewritten
// with the row marked D (applied) or N (skipped, the reason in field 10); at
// the end the applied rows leave the list, every name file that lost entries
// is rebuilt and its chart lists are renumbered.
//
// A run that fails or dies is finished by the next one, which ends as one
// uninterrupted run would have:
// - a row whose work takes more than one change (a price event, a code
//   change) is recorded as "unfinished" in field 10 before its first change;
//   met again, it finishes what it finds undone (a rescaled price file is not
//   rescaled again, a merge already made is not made again, unless the new
//   code's file has changed since, when an update came between: then it is
//   made again from the files as they are);
// - a merge file ("<new>.MRG") that a code change did not make itself, left
//   by an earlier, abandoned change into the code, is set aside under the
//   first free "<new>.MRG1", "<new>.MRG2" ... before the row begins;
// - the renames and name-file writes of a code change or a removal are
//   flushed to the disk before the list records the row done;
// - a row whose file could not be written stays Y, "unfinished:" and the
//   file in field 10 ("not begun:" when it failed before its first change
//   of several), and is taken again by the next run;
// - while a row is unfinished, every later row of its security (for a code
//   change, of its old or its new code) stays Y as well, "not begun: waits
//   for an unfinished row of" the code in field 10, so that the next run
//   takes them after it, in their order;
// - a folder whose name file is owed a rebuild holds "Names.rebuild" until
//   the rebuild and the renumbering of its chart lists are done;
// - a run with an unfinished row leaves every rebuild to the run that
//   finishes the row, so that "names.bak" holds what one run would leave.

#include <functional>
#include <string>
#include <vector>

#include "adjust/AdjListRows.h"

namespace vorn {

class FileSystem;
class IAdjListGrid;
struct Context;

// The download volume factors of the whole-market service from "WMDef.Lst"
// in the download service's folder: record 1 the equities', record 2 the
// indices'; 10 to the record's volume code when its flag is 1, else 0. A
// missing file (or a record it lacks) leaves a factor as it is.
void GetDLVolFactors(const Context& ctx, float& equities, float& indices);

// Field 10 of a row under way or left unfinished by a file error: the next
// run finishes what it finds undone.
inline constexpr const char* kUnfinishedRow = "unfinished";
// Field 10 of a row kept Y that has changed nothing a fresh start would not
// redo (a file error before its first change of several, or an unfinished
// row of its security before it): the next run takes it afresh.
inline constexpr const char* kNotBegunRow = "not begun";
// The file in a folder whose name file a run owes a rebuild.
inline constexpr const char* kRebuildMarker = "Names.rebuild";

struct BulkRunResult {
    bool ran = false;       // false: nothing to do (no rows, another data service)
    int applied = 0;        // rows marked D
    int skipped = 0;        // rows marked N, the reason in field 10
    int waiting = 0;        // NI/NL rows that found neither entry nor price file: kept Y
    int unfinished = 0;     // rows kept Y after a file error, or waiting for such a row of
                            // their security: taken again by the next run
    bool cancelled = false;  // the task box's Cancel stopped the run between rows
    std::vector<std::string> rebuilt;   // folders whose name file was rebuilt
    std::vector<std::string> problems;  // every failed change, naming its file
};

// The status line of a run's end.
std::string BulkRunSummary(const BulkRunResult& r);

// What the run reports to the list it works through.
struct BulkRunHooks {
    // The progress line (the list window's status label).
    std::function<void(const std::string&)> status;
    // The row (from 1) about to be applied.
    std::function<void(int row)> showRow;
    // A row (from 1) has been marked D or N, or kept Y as unfinished: the
    // list file is to record it (an atomic rewrite) before the run goes on.
    // An error stops the run.
    std::function<void(int row, const std::vector<MaintenanceItem>& rows)> recordRow;
    // A row (from 1) is about to make its first change of several; field 10
    // says "unfinished". The list file is to record it (as above) before the
    // run goes on. An error stops the run.
    std::function<void(int row, const std::vector<MaintenanceItem>& rows)> startRow;
};

// Applies the rows flagged Y, marking them in `rows`; rebuilds the name files
// that lost entries and renumbers chart lists. Removing the rows marked D,
// and then the summary (BulkRunSummary), are the caller's. Only the data services 1 and 3 are served. Rows marked D
// before the run (`appliedBefore`: a run cut short applied them) count as
// applied in it. A row whose work meets a file error stays Y as unfinished,
// and so do the later rows of its security; the run goes on with the
// others, and at its end one message names every file that could not be
// written.
BulkRunResult ApplyMaintenanceRows(Context& ctx, std::vector<MaintenanceItem>& rows,
                                   const BulkRunHooks& hooks,
                                   const std::vector<MaintenanceItem>& appliedBefore = {});

// Writes the rows (the placeholder row left out) as the list at `listPath`
// after a row was marked or started: the new content is flushed before it
// replaces the old in one rename, the rename left to the disk (the price
// file rewritten next flushes the folder; a row's own changes were flushed
// before). A crash leaves the list as it was after this or an earlier row,
// whole; a row met again finds its work done (its mark on the event record,
// its file renamed, its entry changed).
// A failure throws FileError naming the list.
void RecordMarkedRows(const FileSystem& fs, const std::string& listPath,
                      const std::vector<MaintenanceItem>& rows);

// The run on a list held by `file`: lines appended to the file since it was
// loaded join the rows first, every marked row is written at once, and at the
// end the applied rows leave the file. On return `rows` holds what the list
// holds. A list file that cannot be rewritten stops the run (thrown).
BulkRunResult MakeAdjustments(Context& ctx, AdjListFile& file, std::vector<MaintenanceItem>& rows,
                              const std::function<void(const std::string&)>& status,
                              const std::function<void(int)>& showRow = {});

// The same run on the maintenance list window's grid ("&MAKE ADJUSTMENTS"):
// the rows it shows (the lines an update appended taken in, rows marked D
// before removed), each row shown as it is taken and marked as it is done,
// the list file rewritten after every row, the applied rows removed at the
// end and the summary in the status label.
void MakeAdjustmentsInGrid(Context& ctx, IAdjListGrid& grid);

}  // namespace vorn
