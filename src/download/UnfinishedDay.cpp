/*
 * Reads, holds and rewrites the small text mark of a day whose update is under way. The mark is a
 * fixed header line followed by one "extension digit" line per merged file, an optional
 * prices-done line and one list line per bulletin. Read parses it leniently and skips any line it
 * cannot take. Record and RecordBulletin change the in-memory lists, rebuild the whole text with
 * Bytes and write it through Write, restoring the lists if the write throws. With keepsOlder_ set,
 * the first Write sets any older file of the mark's name aside; DropKept or Withdraw later drops
 * that file or puts it back.
 */
#include "download/UnfinishedDay.h"

#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "platform/Errors.h"
#include "platform/FileSystem.h"
#include "platform/Text.h"
#include "platform/TextFile.h"

namespace vorn {

namespace {

// Every mark starts with exactly these bytes, CR LF included, and IsUnfinishedDayMark compares
// only this prefix, so a file starting with anything else is never taken as a mark.
constexpr std::string_view kHeader = "VORN unfinished update\r\n";
constexpr std::string_view kPricesDone = "PRICES DONE";
constexpr std::string_view kList = "LIST ";
// A mark is a few short lines; a longer file is a day file, never read whole.
constexpr std::int64_t kLongestMark = 512;

// Returns the upper-cased extension, dot included, from the last dot of the name WinFileNameOf
// returns: "15sep98.dsu" gives ".DSU", and a name without a dot gives "". This is the key modes_
// is searched by.
std::string ExtensionOf(const std::string& file) {
    const std::string name = WinFileNameOf(file);
    const std::size_t dot = name.rfind('.');
    return dot == std::string::npos ? std::string() : UCase(name.substr(dot));
}

// Reads back the single digit Bytes writes for a mode; any other character gives nothing, and Read
// then skips the line.
std::optional<MergeMode> ModeOfDigit(char c) {
    switch (c) {
        case '0':
            return MergeMode::Append;
        case '1':
            return MergeMode::Insert;
        case '2':
            return MergeMode::Replace;
        case '5':
            return MergeMode::Abandoned;
        default:
            return std::nullopt;
    }
}

// "LIST .ASX.BTN 1234 0123456789abcdef": a bulletin's ending, the list's
// length and digest once its items are in.
std::optional<std::pair<std::string, ListState>> ListLine(const std::string& line) {
    if (line.compare(0, kList.size(), kList) != 0) return std::nullopt;
    // b1 ends the bulletin's ending and b2 ends the length; a missing second blank, or a blank
    // right after "LIST " (an empty ending), rejects the line.
    const std::size_t b1 = line.find(' ', kList.size());
    const std::size_t b2 = b1 == std::string::npos ? b1 : line.find(' ', b1 + 1);
    if (b2 == std::string::npos || b1 == kList.size()) return std::nullopt;
    const std::string length = line.substr(b1 + 1, b2 - b1 - 1);
    const std::string digest = line.substr(b2 + 1);
    // At most 18 digits stay below the int64 limit, so strtoll cannot overflow; the digest must be
    // exactly 16 lower-case hex digits, the form Bytes writes.
    if (length.empty() || length.size() > 18 || digest.size() != 16) return std::nullopt;
    if (length.find_first_not_of("0123456789") != std::string::npos ||
        digest.find_first_not_of("0123456789abcdef") != std::string::npos)
        return std::nullopt;
    ListState st;
    st.length = std::strtoll(length.c_str(), nullptr, 10);
    st.digest = std::strtoull(digest.c_str(), nullptr, 16);
    // Worked example: "LIST .ASX.BTN 1234 0123456789abcdef" gives b1 = 13 and b2 = 18, so the
    // ending is ".ASX.BTN" (8 characters from offset 5) and the length is "1234".
    return std::make_pair(line.substr(kList.size(), b1 - kList.size()), st);
}

}  // namespace

// Two states compare equal only when both the byte count and the HashBytes digest match.
ListState ListState::Of(std::string_view bytes) {
    return ListState{static_cast<std::int64_t>(bytes.size()), HashBytes(bytes)};
}

bool IsUnfinishedDayMark(std::string_view bytes) {
    return bytes.substr(0, kHeader.size()) == kHeader;
}

UnfinishedDay UnfinishedDay::Read(const FileSystem& fs, const std::string& path) {
    UnfinishedDay day;
    day.path_ = path;
    std::string bytes;
    try {
        // A missing file, or one longer than kLongestMark, leaves onDisk_ false and nothing
        // marked; path_ is still set, so a later Record writes there.
        if (!fs.FileExists(path) || fs.FileLength(path) > kLongestMark) return day;
        bytes = fs.ReadAll(path);
    } catch (const VbError&) {
        // Unreadable: taken as no mark; writing one will tell.
        return day;
    }
    // A file without the header, such as a day file merged before, stays on disk but counts as no
    // mark; onDisk_ stays false, which lets Write set it aside when keepsOlder_ is set.
    if (!IsUnfinishedDayMark(bytes)) return day;
    day.onDisk_ = true;
    // Keeping the bytes as read lets RecordBulletin skip a rewrite that would change nothing.
    day.written_ = bytes;
    for (const std::string& line : SplitLines(bytes.substr(kHeader.size()))) {
        if (line == kPricesDone) {
            day.pricesDone_ = true;
            continue;
        }
        if (auto list = ListLine(line)) {
            day.lists_.push_back(std::move(*list));
            continue;
        }
        // ".DSU 0": the file's extension and its mode.
        const std::size_t blank = line.find(' ');
        // A mode line is exactly an extension, one blank and one digit: in ".DSU 0" the blank is
        // at 4 and the length is 6, and 4 + 2 == 6.
        if (blank == std::string::npos || blank + 2 != line.size()) continue;
        if (const auto mode = ModeOfDigit(line[blank + 1]))
            day.modes_.emplace_back(line.substr(0, blank), *mode);
    }
    return day;
}

UnfinishedDay UnfinishedDay::AtMergedName(const FileSystem& fs, const std::string& dayFile) {
    // The mark lives under the name the closing rename will give the day file; keepsOlder_ lets
    // the first write set aside a merged day file already found there.
    UnfinishedDay day = Read(fs, dayFile + "X");
    day.keepsOlder_ = true;
    return day;
}

std::optional<MergeMode> UnfinishedDay::ModeOf(const std::string& file) const {
    const std::string ext = ExtensionOf(file);
    // The first match wins, so if Read loaded duplicate extensions, the earliest mode is the one
    // returned.
    for (const auto& [e, mode] : modes_)
        if (e == ext) return mode;
    return std::nullopt;
}

std::optional<ListState> UnfinishedDay::ListAfter(std::string_view ending) const {
    // Endings are compared upper-cased, the form RecordBulletin stores them in.
    const std::string key = UCase(std::string(ending));
    for (const auto& [e, st] : lists_)
        if (e == key) return st;
    return std::nullopt;
}

// The whole mark is rebuilt from memory in a fixed order: header, modes in recorded order, the
// prices-done line, then lists. Read accepts these lines in any order.
std::string UnfinishedDay::Bytes() const {
    std::string bytes(kHeader);
    for (const auto& [e, m] : modes_)
        bytes += e + " " + std::to_string(static_cast<int>(m)) + "\r\n";
    if (pricesDone_) bytes += std::string(kPricesDone) + "\r\n";
    for (const auto& [e, st] : lists_) {
        char digest[17];
        // Zero-padded to 16 lower-case hex digits as ListLine requires; the 17th byte holds
        // snprintf's terminator.
        std::snprintf(digest, sizeof digest, "%016" PRIx64, st.digest);
        bytes += std::string(kList) + e + " " + std::to_string(st.length) + " " + digest + "\r\n";
    }
    return bytes;
}

// Only a mark at a merged name keeps an older file; the empty result makes DropKept and Withdraw
// treat nothing as kept.
std::string UnfinishedDay::KeptName() const { return keepsOlder_ ? path_ + ".old" : ""; }

void UnfinishedDay::Write(const FileSystem& fs, const std::string& bytes, bool flushed) {
    // Only before this mark's first write can a file at path_ be an older day file; it is renamed
    // aside before the atomic write replaces it, and later writes simply overwrite the mark.
    if (keepsOlder_ && !onDisk_ && fs.FileExists(path_)) {
        const std::string kept = KeptName();
        ChangingFile(kept, "written", [&] { fs.Rename(path_, kept); });
    }
    ChangingFile(path_, "written", [&] {
        if (flushed)
            fs.WriteAllAtomic(path_, bytes);
        else
            fs.WriteAllAtomicUnflushed(path_, bytes);
    });
    // onDisk_ and written_ change only after both steps succeed, so a throw leaves them as they
    // were.
    onDisk_ = true;
    written_ = bytes;
}

void UnfinishedDay::Record(const FileSystem& fs, const std::string& file, MergeMode mode) {
    // The entry goes into memory first because Bytes reads modes_; on a failed write it is popped
    // so that memory matches the disk again.
    modes_.emplace_back(ExtensionOf(file), mode);
    try {
        Write(fs, Bytes(), false);
    } catch (const VbError&) {
        modes_.pop_back();
        throw;
    }
}

void UnfinishedDay::RecordBulletin(const FileSystem& fs, std::string_view ending, ListState after) {
    const std::string key = UCase(std::string(ending));
    // Copy of the lists, restored if the write throws.
    const auto before = lists_;
    bool found = false;
    // Every entry with this key is updated, since Read may have loaded duplicates; when there is
    // none, the ending is appended.
    for (auto& [e, st] : lists_)
        if (e == key) {
            st = after;
            found = true;
        }
    if (!found) lists_.emplace_back(key, after);
    const std::string bytes = Bytes();
    // Skips the write when the mark on disk already holds exactly these bytes, for example when a
    // resumed update records the state Read found.
    if (onDisk_ && bytes == written_) return;
    try {
        // Flushed: the list's rewrite that follows is, and a mark lost behind
        // it would have the items appended again.
        Write(fs, bytes, true);
    } catch (const VbError&) {
        lists_ = before;
        throw;
    }
}

void UnfinishedDay::DropKept(const FileSystem& fs) const {
    const std::string kept = KeptName();
    // There is nothing to drop when the mark keeps no older file or none was ever set aside.
    if (kept.empty() || !fs.FileExists(kept)) return;
    ChangingFile(kept, "removed", [&] { fs.Remove(kept); });
}

void UnfinishedDay::Withdraw(const FileSystem& fs) const {
    const std::string kept = KeptName();
    // Put back over the mark, or where a process ended after setting it aside
    // left no mark; a file of another kind there is left alone.
    if (!kept.empty() && fs.FileExists(kept) && (onDisk_ || !fs.FileExists(path_)))
        ChangingFile(path_, "put back from " + WinFileNameOf(kept), [&] { fs.Rename(kept, path_); });
    else if (onDisk_ && fs.FileExists(path_))
        ChangingFile(path_, "removed", [&] { fs.Remove(path_); });
}

}  // namespace vorn
