#pragma once
// File access on Windows-form paths. Every path component is resolved
// regardless of case (an exact match first), as on the old platform, so
// "Names.dat", "names.DAT" and "NAMES.DAT" reach one file, and creating a
// file whose name exists in another case reuses that file.
//
// Failures throw VbError with the old error numbers (53 file not found,
// 76 path not found, 70 permission denied, 61 disk full, ...).

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/MountTable.h"

namespace vorn {

class RewriteBatch;

class FileSystem {
public:
    explicit FileSystem(MountTable table) : table_(std::move(table)) {}

    const MountTable& mounts() const { return table_; }

    // Host path with every existing component resolved for case; components
    // that do not exist keep the spelling given. Throws 76 for an unmapped path.
    std::filesystem::path Resolve(const std::string& winPath) const;

    // True when the path names a normal file (not a folder). A pattern with
    // "*" or "?" in its last component is true when any normal file matches.
    // Never throws: an invalid path gives false.
    bool FileExists(const std::string& winPath) const;
    bool FolderExists(const std::string& winPath) const;

    // Names (not paths) of the normal files matching a pattern ("C:\x\*.wdt"),
    // regardless of case, sorted by name regardless of case. A name that
    // cannot be used in a path (it holds "\" or "/", or has no Windows-1252
    // form) is left out; `unusable` receives such names, for a message.
    // AsListed leaves the names in the folder's own order, for a caller that
    // only looks names up in them.
    enum class ListOrder { ByName, AsListed };
    std::vector<std::string> ListFiles(const std::string& winPattern,
                                       std::vector<std::string>* unusable = nullptr,
                                       ListOrder order = ListOrder::ByName) const;
    // Names of the sub-folders of a folder, sorted regardless of case (names
    // that cannot be used in a path left out).
    std::vector<std::string> ListFolders(const std::string& winFolder) const;

    std::int64_t FileLength(const std::string& winPath) const;  // 53 when missing

    // Whole-file read in one read. 53 when missing, 75 for anything but a
    // normal file (a folder, a FIFO or a device: never waited for).
    std::string ReadAll(const std::string& winPath) const;
    // The same into `out`, reusing its storage: reading file after file into
    // one buffer costs no allocation. A file longer than `maxLength` bytes
    // (when not negative) is refused with 6 before anything is read.
    void ReadAllInto(const std::string& winPath, std::string& out,
                     std::int64_t maxLength = -1) const;
    // Reads `length` bytes from `offset` (fewer at the end of the file).
    std::string ReadRange(const std::string& winPath, std::int64_t offset,
                          std::int64_t length) const;

    // Whole-file rewrite: writes a temporary file in the same folder, flushes
    // it to the disk, renames it over the target and flushes the folder. A
    // failure leaves the old file whole. A read-only file is not replaced
    // (70); a symbolic link keeps pointing at the file, which is replaced.
    void WriteAllAtomic(const std::string& winPath, std::string_view bytes) const;
    // The same with the new content flushed before the rename, but the
    // folder not flushed after it: after a crash the file is the old or the
    // new one, each whole, and the rename may be lost. For a small file
    // rewritten after every step of a run whose steps are safe to meet again
    // (a list marking its rows as they are done); the run's last rewrite is
    // the flushed one above.
    void WriteAllAtomicRenameLater(const std::string& winPath, std::string_view bytes) const;
    // The same without waiting for the disk at all: its writing is started and
    // the rename made, so that a program ended midway leaves the old file or
    // the new one, each whole; after a power cut either may stand, or the
    // new one empty. For a small mark of work in progress that is written
    // before the (equally unflushed) work it guards.
    void WriteAllAtomicUnflushed(const std::string& winPath, std::string_view bytes) const;

    // Flushes to the disk what was written to a file (records written in
    // place), or a folder's entries (files made, renamed or removed in it),
    // for a run that records a step as done only once the step is on the
    // disk. 53 when missing.
    void Flush(const std::string& winPath) const;

    void Remove(const std::string& winPath) const;                    // 53 when missing
    // Renames, replacing an existing target atomically (never delete-then-rename).
    void Rename(const std::string& from, const std::string& to) const;
    // Copies through a temporary file and a rename over the target.
    void Copy(const std::string& from, const std::string& to) const;
    void MakeFolder(const std::string& winPath) const;  // one level; 75 when it exists

private:
    friend class RewriteBatch;

    // The name on disk of the entry of a host folder that matches a
    // Windows-form name regardless of case (the first the folder lists), ""
    // when none does.
    std::string FindNoCase(const std::filesystem::path& folder, const std::string& winName) const;

    // The listings of the latest few folders looked in for a name spelt
    // otherwise than on disk, by each name's upper-case form. A name found in
    // one is taken only while it is still there on disk; any other look-up
    // lists the folder again, so that no change, by the program or by anyone
    // else, hides a new file or shows a removed one.
    struct FolderListing {
        std::string folder;              // host path
        std::vector<std::string> names;  // as listed
        // An open-addressed table of the names by HashNoCase of their
        // Windows-1252 form, filled in the listed order, so that of names
        // alike the first listed is met first.
        struct Slot {
            std::uint32_t name = 0;  // position + 1; 0 free
            std::uint32_t hash = 0;
        };
        std::vector<Slot> table;
        void Index();
        // The position of the first listed name matching a Windows-form
        // name regardless of case; -1 when none does.
        std::ptrdiff_t Find(const std::string& winName) const;
    };
    mutable std::vector<FolderListing> listings_;  // the latest first

    MountTable table_;
    mutable RewriteBatch* batch_ = nullptr;
};

// A run that rewrites many files (a date removed from every price file) has
// them flushed together: while a batch lives, the file system's whole-file
// rewrites rename their temporary files without waiting for the disk, and
// Commit flushes every file rewritten, then each of their folders once; the
// run reports success only after Commit. A batch inside a batch joins it. A
// batch ended without Commit (an error) still flushes, quietly.
class RewriteBatch {
public:
    explicit RewriteBatch(const FileSystem& fs);
    ~RewriteBatch();
    RewriteBatch(const RewriteBatch&) = delete;
    RewriteBatch& operator=(const RewriteBatch&) = delete;
    void Commit();  // throws VbError when the disk reports a failure

private:
    friend class FileSystem;
    const FileSystem& fs_;
    bool joined_ = false;
    std::set<std::filesystem::path> files_;
    std::set<std::filesystem::path> folders_;
};

// Removes the temporary files that a whole-file rewrite killed midway left
// in a folder (".<name>.vorntmp-XXXXXX"), and returns how many went. The
// mark in the name keeps a user's own hidden files out of it. Never throws:
// a folder that cannot be listed, or a file that cannot be removed, is
// passed over.
int RemoveStaleTemporaries(const FileSystem& fs, const std::string& winFolder);
// True for a name a whole-file rewrite gives its temporary file.
bool IsRewriteTemporaryName(std::string_view name);

// For a file whose removal or renaming is of no account (a work file left
// over, an old copy that a later run replaces): the failure is passed over,
// and the answer says whether it happened. Anything that matters reports
// its failure instead.
// Removes the file when it is there: true when it is gone afterwards.
bool RemoveIfPresent(const FileSystem& fs, const std::string& winPath);
// Renames a file (over an existing target): true when it was renamed.
bool TryRename(const FileSystem& fs, const std::string& from, const std::string& to);

// Path helpers on Windows-form text.
std::string WinFolderOf(const std::string& winPath);  // "C:\a\b.txt" -> "C:\a\"
std::string WinFileNameOf(const std::string& winPath);  // "C:\a\b.txt" -> "b.txt"
// "C:\vornwin\" -> "C:\vornwin" (the form used to change to, test or create a folder).
std::string WithoutFinalSlash(const std::string& folder);
bool HasWildcards(std::string_view s);
// Pattern match regardless of case with "*" and "?" (the old listing rules:
// "*.wdt" matches "BHP.WDT").
bool MatchPattern(std::string_view pattern, std::string_view name);

// True when a security code may become a file name: no "/", "\", ":", no
// "*" or "?" (a listing pattern), no control character, not "." or "..",
// not empty after trimming.
bool IsSafeCode(std::string_view code);

}  // namespace vorn
