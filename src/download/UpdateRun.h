#pragma once
// The update run: merges one downloaded day file (for the whole-market
// service each package file of the day) into the price files and name file
// of its folder, writes the no-trade days, hands over to the bulletin step
// and the details import, and only then marks the day done (renames the day
// file, or removes the whole-market one). A day begun and not finished (a
// write failed, or the program was ended) keeps its name and a mark of the
// modes its files took; the next update of it finishes it as an
// uninterrupted run would.

#include <cstdint>
#include <string>
#include <unordered_set>

#include "datafiles/Records.h"
#include "download/DayFile.h"

namespace vorn {

struct Context;
class FileSystem;
class IUpdateStatus;

// How a line's day went into its price file.
enum class LineMerge { Appended, Inserted, Replaced, PassedOver };

// The daily record of a line by the security's record type; `carried` is the
// close of the record before it (advance/decline series).
PriceRecord DailyRecord(const DayLine& line, RecordType recType, float carried);

// Merges one line into a price file (created when missing). A later day is
// appended (only the last record read); a stored day is passed over, or
// replaced in Replace mode; an earlier day is inserted in date order through
// one atomic rewrite. `eighth` (non-zero) becomes the volume of the day
// before the written one; an advance/decline series' totals run on from
// there (from 0 at record 1).
LineMerge MergePriceLine(const FileSystem& fs, const std::string& path, const DayLine& line,
                         RecordType recType, MergeMode mode, std::int32_t eighth);

// What the update window asks of a run: the chosen day file (full name), its
// date as "d/m/yy" and whether further files of an "Update All" pass follow.
struct UpdateRequest {
    std::string file;
    std::string date;
    bool moreFilesFollow = false;
};

// What the window does after a run.
struct UpdateRunResult {
    bool ended = false;  // ended early with a message: nothing more to do but enable the buttons
    MergeMode lastMode = MergeMode::Append;  // the mode of the last file merged
    bool finished = false;                   // no more files follow: "FINISHED" shown
    bool removeEntry = false;                // the chosen entry leaves the list
    // A file of the day could not be written: the day stays listed, to be
    // updated again, and an "Update All" pass stops at it.
    bool unfinished = false;
};

// What the runs of one "Update 1 Day" or "Update All" pass passed over,
// named in the final status line.
struct UpdateTally {
    int storedDays = 0;     // lines whose day the price file held already
    int unusableCodes = 0;  // codes that cannot name a file
};

// The run over the requested day file.
UpdateRunResult UpdateWholeMarket(Context& ctx, IUpdateStatus& status,
                                  const UpdateRequest& request, UpdateTally& tally, int thisYear);

}  // namespace vorn
