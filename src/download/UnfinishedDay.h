#pragma once
// The mark of a day whose update has begun and not yet finished: for each of
// its files the merge mode that file was first merged in. The next update of
// the day takes every marked file in its mode without asking again (the
// stored days passed over), so that it ends as an uninterrupted update
// would, no-trade days included.
//
// Once the price part of the day is done and its bulletins are being taken,
// the mark says so, and holds for each bulletin taken the maintenance list
// as its items leave it: the next update then takes the day's remaining
// bulletins alone, and never appends a bulletin's items twice (the list
// holding what the mark says means they are in).
//
// The mark is written before the first change a file makes, and it goes with
// the step that marks the day done, in one step with it: for the
// whole-market service the listed day file (which only marks the day) holds
// it and is removed at the end; for the other services it stands under the
// day file's merged name ("15SEP98.dX"), which the closing rename replaces.
// A day file of that name merged before is kept: the mark's first write sets
// it aside ("15SEP98.dX.old"); the closing rename replaces it as it would
// have, and a day left not done (abandoned) has it back in its place.

#include <cstdint>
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

// The maintenance list as taking a bulletin leaves it.
struct ListState {
    std::int64_t length = 0;
    std::uint64_t digest = 0;
    static ListState Of(std::string_view bytes);
    bool operator==(const ListState&) const = default;
};

class UnfinishedDay {
public:
    // The mark at `path`: a missing file, or one that is not a mark (a day
    // file merged before), holds no file.
    static UnfinishedDay Read(const FileSystem& fs, const std::string& path);
    // The mark of a day file renamed when done: under its merged name (the
    // name + "X"), keeping a file of that name that is no mark.
    static UnfinishedDay AtMergedName(const FileSystem& fs, const std::string& dayFile);

    const std::string& path() const { return path_; }
    // No file of the day is marked (bulletins may be).
    bool empty() const { return modes_.empty(); }
    // The mode a file of the day (by its extension) was first merged in.
    std::optional<MergeMode> ModeOf(const std::string& file) const;
    // Adds a file's mode and writes the mark (one small rewrite, atomic but
    // not waiting for the disk: the appends it guards do not wait either);
    // throws FileError naming the file it could not write (the mark, or the
    // older file's set-aside name).
    void Record(const FileSystem& fs, const std::string& file, MergeMode mode);

    // The price part of the day is done: the next update takes only what
    // remains of the bulletins.
    bool PricesDone() const { return pricesDone_; }
    // Notes that the price part is done; written with the next bulletin.
    void SetPricesDone() { pricesDone_ = true; }
    // What the maintenance list holds once the items of the bulletin with
    // this ending (".Asx.Btn") are in, when recorded.
    std::optional<ListState> ListAfter(std::string_view ending) const;
    // Records that state before the list is rewritten, flushed to the disk
    // (the rewrite is); nothing is written when the mark holds it already.
    // Throws FileError as Record does.
    void RecordBulletin(const FileSystem& fs, std::string_view ending, ListState after);

    // The name an older file of the mark's name is set aside under ("" when
    // the mark keeps none).
    std::string KeptName() const;
    // Before the closing rename replaces the older file: its set-aside copy
    // goes. Throws FileError naming it.
    void DropKept(const FileSystem& fs) const;
    // The day is left not done: the older file set aside goes back over the
    // mark in one step, or else the mark goes. Throws FileError naming the
    // file not changed.
    void Withdraw(const FileSystem& fs) const;

private:
    std::string Bytes() const;
    // Writes the mark, the older file set aside first when this is its first
    // write.
    void Write(const FileSystem& fs, const std::string& bytes, bool flushed);

    std::string path_;
    bool keepsOlder_ = false;
    bool onDisk_ = false;
    std::vector<std::pair<std::string, MergeMode>> modes_;  // upper-case extension, mode
    bool pricesDone_ = false;
    std::vector<std::pair<std::string, ListState>> lists_;  // upper-case ending, list after
    std::string written_;                                   // the mark's bytes on disk
};

}  // namespace vorn
