#pragma once
// The mark of a day whose update has begun and not yet finished: for each of
// its files the merge mode that file was first merged in. The next update of
// the day takes every marked file in its mode without asking again (the
// stored days passed over), so that it ends as an uninterrupted update
// would, no-trade days included.
//
// The mark is written before the first change a file makes, and it goes with
// the step that marks the day done, in one step with it: for the
// whole-market service the listed day file (which only marks the day) holds
// it and is removed at the end; for the other services it stands under the
// day file's merged name ("15SEP98.dX"), which the closing rename replaces.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "download/DayFile.h"

namespace vorn {

class FileSystem;

// True for the bytes of a mark.
bool IsUnfinishedDayMark(std::string_view bytes);

class UnfinishedDay {
public:
    // The mark at `path`: a missing file, or one that is not a mark (a day
    // file merged before), holds no file.
    static UnfinishedDay Read(const FileSystem& fs, const std::string& path);

    const std::string& path() const { return path_; }
    bool empty() const { return modes_.empty(); }
    // The mode a file of the day (by its extension) was first merged in.
    std::optional<MergeMode> ModeOf(const std::string& file) const;
    // Adds a file's mode and writes the mark (one small rewrite, atomic but
    // not waiting for the disk: the appends it guards do not wait either);
    // throws VbError when it cannot be written.
    void Record(const FileSystem& fs, const std::string& file, MergeMode mode);

private:
    std::string path_;
    std::vector<std::pair<std::string, MergeMode>> modes_;  // upper-case extension, mode
};

}  // namespace vorn
