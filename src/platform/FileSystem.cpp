/*
 * Maps Windows-style paths onto host paths and carries out file operations on them. Resolve
 * converts a path through table_ and matches each missing component regardless of case through
 * FindNoCase. FindNoCase keeps the four most recently read folder listings, each indexed by an
 * open-addressing hash table. Every operation resolves its path first and then calls the
 * FileHandle.h functions, announcing changes through BeforeFileChange. While a RewriteBatch is
 * alive, atomic writes skip their own flushing and record the file and its folder instead; the
 * outermost batch flushes them all on Commit. The file also provides helpers that split Windows
 * paths and match wildcard patterns, and a sweep that removes temporary files ReplaceFile left
 * behind.
 */
#include "platform/FileSystem.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>

#include "platform/Errors.h"
#include "platform/FileChanges.h"
#include "platform/FileHandle.h"
#include "platform/OpenForReading.h"
#include "platform/Text.h"

namespace vorn {

namespace fs = std::filesystem;

namespace {

// An entry of a host folder: its name and the kind the folder's listing
// gives (DT_UNKNOWN when the file system tells none).
struct HostEntry {
    std::string name;
    // DT_UNKNOWN makes the callers fall back to stat to learn the kind.
    unsigned char type = DT_UNKNOWN;
};

// Entries of a host folder, empty when it cannot be read.
std::vector<HostEntry> HostEntries(const fs::path& folder) {
    std::vector<HostEntry> entries;
    DIR* d = ::opendir(folder.c_str());
    if (!d) return entries;
    // The "." and ".." entries are skipped. Entries keep the folder's own order.
    while (dirent* e = ::readdir(d)) {
        std::string n = e->d_name;
        if (n != "." && n != "..") entries.push_back({std::move(n), e->d_type});
    }
    ::closedir(d);
    return entries;
}

bool HostExists(const char* p) {
    struct stat st;
    return ::stat(p, &st) == 0;
}
bool HostExists(const fs::path& p) { return HostExists(p.c_str()); }

bool IsRegular(const fs::path& p) {
    struct stat st;
    return ::stat(p.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// Each name's upper-case form is made once, not at every comparison.
void SortNoCase(std::vector<std::string>& names) {
    std::vector<std::pair<std::string, std::string>> keyed;
    keyed.reserve(names.size());
    // Pairs sort by the upper-case key first and then by the original name. For example, "a.txt"
    // and "A.TXT" share the key "A.TXT", and "A.TXT" comes first.
    for (auto& n : names) keyed.emplace_back(UCase(n), std::move(n));
    std::sort(keyed.begin(), keyed.end());
    for (std::size_t i = 0; i < names.size(); ++i) names[i] = std::move(keyed[i].second);
}

// A listed entry is a normal file (a link to one included): the listing's
// kind answers, and only a link or an entry of no told kind is looked at.
bool IsRegularEntry(const fs::path& folder, const HostEntry& e) {
    // DT_REG answers without a stat, and any other known kind is rejected without one. stat
    // follows links, so a link to a normal file counts.
    if (e.type == DT_REG) return true;
    if (e.type != DT_LNK && e.type != DT_UNKNOWN) return false;
    return IsRegular(folder / e.name);
}

bool IsFolderEntry(const fs::path& folder, const HostEntry& e) {
    if (e.type == DT_DIR) return true;
    if (e.type != DT_LNK && e.type != DT_UNKNOWN) return false;
    return IsFolder(folder / e.name);
}

// Names starting with "." stand for the hidden files of the old platform.
bool IsHiddenName(const std::string& name) { return !name.empty() && name[0] == '.'; }

// A name listed from a folder can be used in a path only when it holds no
// separator of either kind and has a Windows-1252 form that leads back to it.
bool UsableListedName(const std::string& hostName, const std::string& winName) {
    // A host name whose converted form does not convert back to the same bytes is left out,
    // because opening it by the converted name would not reach it.
    return winName.find_first_of("\\/") == std::string::npos && Cp1252ToUtf8(winName) == hostName;
}

}  // namespace

fs::path FileSystem::Resolve(const std::string& winPath) const {
    // A path that is there as spelt (the common case) is there component by
    // component: one look answers for all of them.
    std::optional<std::string> exact = table_.ToHostText(winPath);
    if (!exact) throw VbError(err::PathNotFound);
    // When the exact spelling exists, no folder is listed at all.
    if (HostExists(exact->c_str())) return fs::path(std::move(*exact));
    // Each existing component is taken as spelt on disk: the exact name
    // first, else the first entry that matches regardless of case.
    auto mapped = table_.Map(winPath);
    if (!mapped) throw VbError(err::PathNotFound);
    fs::path out = mapped->base;
    bool resolving = true;
    for (const auto& winName : mapped->parts) {
        std::string name = Cp1252ToUtf8(winName);
        if (resolving) {
            // The exact spelling wins over a case-insensitive match, so with both "a" and "A" on
            // disk, asking for "a" gives "a".
            if (HostExists(out / name)) {
                out /= name;
                continue;
            }
            const std::string found = FindNoCase(out, winName);
            if (!found.empty()) {
                out /= found;
                continue;
            }
            // The remaining components are appended as converted, without searching. The result
            // can name a file that does not exist yet, which is what creating callers need.
            resolving = false;  // nothing below a missing component exists
        }
        out /= name;
    }
    return out;
}

void FileSystem::FolderListing::Index() {
    // The size is a power of two, at least 8 and at least twice the name count. For example, 5
    // names give 16. At most half the slots are used, so every probe reaches an empty slot.
    std::size_t size = 8;
    while (size < 2 * names.size()) size *= 2;
    table.assign(size, Slot{});
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::uint64_t h = HashNoCase(Utf8ToCp1252(names[i]));
        std::size_t at = h & (size - 1);
        while (table[at].name != 0) at = (at + 1) & (size - 1);
        // The slot stores the index plus one, so 0 marks an empty slot. The upper 32 hash bits
        // reject most non-matching slots before any names are compared.
        table[at] = {static_cast<std::uint32_t>(i + 1), static_cast<std::uint32_t>(h >> 32)};
    }
}

std::ptrdiff_t FileSystem::FolderListing::Find(const std::string& winName) const {
    // The table is empty until Index has run.
    if (table.empty()) return -1;
    const std::uint64_t h = HashNoCase(winName);
    const std::size_t mask = table.size() - 1;
    for (std::size_t at = h & mask; table[at].name != 0; at = (at + 1) & mask) {
        const std::size_t i = table[at].name - 1;
        if (table[at].hash == static_cast<std::uint32_t>(h >> 32) &&
            EqualsNoCase(Utf8ToCp1252(names[i]), winName))
            return static_cast<std::ptrdiff_t>(i);
    }
    return -1;
}

std::string FileSystem::FindNoCase(const fs::path& folder, const std::string& winName) const {
    constexpr std::size_t kFoldersKept = 4;
    auto kept = std::find_if(listings_.begin(), listings_.end(),
                             [&](const FolderListing& l) { return l.folder == folder.native(); });
    if (kept != listings_.end()) {
        const std::ptrdiff_t hit = kept->Find(winName);
        // A listing can be out of date, so a hit is confirmed on disk. rotate then moves that
        // listing to the front as the most recent.
        if (hit >= 0 && HostExists(folder / kept->names[std::size_t(hit)])) {
            std::string found = kept->names[std::size_t(hit)];
            std::rotate(listings_.begin(), kept, kept + 1);
            return found;
        }
        // On a miss or an outdated hit the listing is dropped and read again, so files created
        // since it was read are found.
        listings_.erase(kept);
    }
    FolderListing fresh;
    fresh.folder = folder.native();
    for (HostEntry& e : HostEntries(folder)) fresh.names.push_back(std::move(e.name));
    fresh.Index();
    const std::ptrdiff_t hit = fresh.Find(winName);
    std::string found = hit < 0 ? std::string() : fresh.names[std::size_t(hit)];
    listings_.insert(listings_.begin(), std::move(fresh));
    // The least recently used listing, at the back, is dropped.
    if (listings_.size() > kFoldersKept) listings_.pop_back();
    return found;
}

FileHandle OpenByWinPath(const FileSystem& files, const std::string& winPath, int flags,
                         struct stat* st) {
    const std::optional<std::string> exact = files.mounts().ToHostText(winPath);
    if (!exact) throw VbError(err::PathNotFound);
    // TryOpenExisting throws when the file opens but cannot be used as asked. Only an open that
    // fails falls through to the resolved path.
    if (auto f = TryOpenExisting(exact->c_str(), flags, st)) return std::move(*f);
    // Spelt otherwise on disk, not there yet, or an error Resolve's path reproduces.
    return OpenFile(files.Resolve(winPath), flags, 0644, st);
}

FileHandle OpenForReading(const FileSystem& files, const std::string& winPath, struct stat* st) {
    return OpenByWinPath(files, winPath, O_RDONLY, st);
}

bool FileSystem::FileExists(const std::string& winPath) const {
    try {
        if (Trim(winPath).empty()) return false;
        // For a name with wildcards, the answer is whether any normal file matches.
        if (HasWildcards(WinFileNameOf(winPath))) return !ListFiles(winPath).empty();
        fs::path p = Resolve(winPath);
        // Hidden names count as absent.
        return IsRegular(p) && !IsHiddenName(p.filename().string());
    } catch (const std::exception&) {
        return false;
    }
}

bool FileSystem::FolderExists(const std::string& winPath) const {
    try {
        if (Trim(winPath).empty()) return false;
        return IsFolder(Resolve(winPath));
    } catch (const std::exception&) {
        return false;
    }
}

std::vector<std::string> FileSystem::ListFiles(const std::string& winPattern,
                                               std::vector<std::string>* unusable,
                                               ListOrder order) const {
    std::string pattern = WinFileNameOf(winPattern);
    fs::path folder = Resolve(WinFolderOf(winPattern));
    std::vector<std::string> out;
    for (const auto& entry : HostEntries(folder)) {
        const std::string& name = entry.name;
        if (IsHiddenName(name)) continue;
        std::string winName = Utf8ToCp1252(name);
        // The cheap name match runs before IsRegularEntry, which may need a stat.
        if (!MatchPattern(pattern, winName) || !IsRegularEntry(folder, entry)) continue;
        if (UsableListedName(name, winName))
            out.push_back(std::move(winName));
        else if (unusable)
            unusable->push_back(std::move(winName));
    }
    // AsListed skips sorting both lists.
    if (order == ListOrder::AsListed) return out;
    SortNoCase(out);
    if (unusable) SortNoCase(*unusable);
    return out;
}

std::vector<std::string> FileSystem::ListFolders(const std::string& winFolder) const {
    fs::path folder = Resolve(winFolder);
    std::vector<std::string> out;
    for (const auto& entry : HostEntries(folder)) {
        const std::string& name = entry.name;
        if (IsHiddenName(name) || !IsFolderEntry(folder, entry)) continue;
        std::string winName = Utf8ToCp1252(name);
        if (UsableListedName(name, winName)) out.push_back(std::move(winName));
    }
    SortNoCase(out);
    return out;
}

std::int64_t FileSystem::FileLength(const std::string& winPath) const {
    fs::path p = Resolve(winPath);
    struct stat st;
    if (::stat(p.c_str(), &st) != 0) ThrowErrno(errno, p);
    // A folder or any other non-normal file gives FileNotFound.
    if (!S_ISREG(st.st_mode)) throw VbError(err::FileNotFound);
    return st.st_size;
}

std::string FileSystem::ReadAll(const std::string& winPath) const {
    std::string out;
    ReadAllInto(winPath, out);
    return out;
}

void FileSystem::ReadAllInto(const std::string& winPath, std::string& out,
                             std::int64_t maxLength) const {
    struct stat st;
    FileHandle f = OpenForReading(*this, winPath, &st);
    // The size is checked before anything is read or allocated.
    if (maxLength >= 0 && st.st_size > maxLength) throw VbError(err::Overflow);
    ReadAt(f, 0, st.st_size, out);
}

std::string FileSystem::ReadRange(const std::string& winPath, std::int64_t offset,
                                  std::int64_t length) const {
    struct stat st;
    FileHandle f = OpenForReading(*this, winPath, &st);
    // The read is clamped to what lies past offset. For example, size 100, offset 90 and length 20
    // read 10 bytes. An offset at or past the end reads 0 bytes.
    std::int64_t avail = std::max<std::int64_t>(0, st.st_size - offset);
    std::string out;
    ReadAt(f, offset, std::min(avail, length), out);
    return out;
}

void FileSystem::WriteAllAtomic(const std::string& winPath, std::string_view bytes) const {
    if (batch_) {
        // Inside a batch the file is left unflushed, and it and its folder are recorded for
        // Commit.
        fs::path written = ReplaceFile(Resolve(winPath), bytes, false);
        batch_->files_.insert(written);
        batch_->folders_.insert(written.parent_path());
    } else {
        ReplaceFile(Resolve(winPath), bytes, true);
    }
}

void FileSystem::WriteAllAtomicRenameLater(const std::string& winPath,
                                           std::string_view bytes) const {
    if (batch_) {
        WriteAllAtomic(winPath, bytes);
        return;
    }
    // Outside a batch the file is flushed but its folder is not.
    ReplaceFile(Resolve(winPath), bytes, true, 0644, false);
}

void FileSystem::WriteAllAtomicUnflushed(const std::string& winPath,
                                         std::string_view bytes) const {
    // Nothing is flushed and nothing is recorded, even inside a batch.
    ReplaceFile(Resolve(winPath), bytes, false);
}

void FileSystem::Flush(const std::string& winPath) const {
    const fs::path p = Resolve(winPath);
    if (IsFolder(p))
        SyncFolder(p);
    else
        SyncFile(OpenFile(p, O_RDONLY));
}

void FileSystem::Remove(const std::string& winPath) const {
    fs::path p = Resolve(winPath);
    if (IsFolder(p)) throw VbError(err::PathFileAccessError);
    BeforeFileChange(FileChange::Remove, p);
    if (::unlink(p.c_str()) != 0) ThrowErrno(errno, p);
}

void FileSystem::Rename(const std::string& from, const std::string& to) const {
    fs::path src = Resolve(from);
    fs::path dst = Resolve(to);
    // Resolve does not check that a path exists, so a missing source is reported here as ENOENT on
    // src.
    if (!HostExists(src)) ThrowErrno(ENOENT, src);
    BeforeFileChange(FileChange::Rename, dst);
    if (::rename(src.c_str(), dst.c_str()) != 0) ThrowErrno(errno, dst);
}

void FileSystem::Copy(const std::string& from, const std::string& to) const {
    WriteAllAtomic(to, ReadAll(from));
}

// Returns true when the file is absent afterwards and false when removing it failed.
bool RemoveIfPresent(const FileSystem& fs, const std::string& winPath) {
    try {
        if (fs.FileExists(winPath)) fs.Remove(winPath);
        return !fs.FileExists(winPath);
    } catch (const VbError&) {
        return false;
    }
}

bool TryRename(const FileSystem& fs, const std::string& from, const std::string& to) {
    try {
        fs.Rename(from, to);
        return true;
    } catch (const VbError&) {
        return false;
    }
}

void FileSystem::MakeFolder(const std::string& winPath) const {
    fs::path p = Resolve(WithoutFinalSlash(winPath));
    // Any existing entry, file or folder, is refused.
    if (HostExists(p)) throw VbError(err::PathFileAccessError);
    BeforeFileChange(FileChange::MakeFolder, p);
    if (::mkdir(p.c_str(), 0777) != 0) ThrowErrno(errno, p);
}

RewriteBatch::RewriteBatch(const FileSystem& fs) : fs_(fs) {
    // A nested batch joins the outer one. Only the outermost batch flushes and clears batch_.
    if (fs_.batch_)
        joined_ = true;
    else
        fs_.batch_ = this;
}

RewriteBatch::~RewriteBatch() {
    if (joined_) return;
    try {
        // Errors from the final commit are swallowed, so the destructor never throws.
        Commit();
    } catch (...) {
        // The run already reports its own error.
    }
    fs_.batch_ = nullptr;
}

void RewriteBatch::Commit() {
    if (joined_) return;
    // Moving the sets out and clearing them makes a second Commit flush nothing again. Writes made
    // after the commit start new sets.
    std::set<std::filesystem::path> files = std::move(files_);
    std::set<std::filesystem::path> folders = std::move(folders_);
    files_.clear();
    folders_.clear();
    for (const auto& file : files) {
        FileHandle f;
        try {
            f = OpenFile(file, O_RDONLY);
        } catch (const VbError&) {
            continue;  // removed or replaced later in the run: nothing of it left to flush
        }
        SyncFile(f);
    }
    for (const auto& folder : folders) SyncFolder(folder);
}

std::string WinFolderOf(const std::string& winPath) {
    // For example, "C:\a\b.txt" gives "C:\a\", "C:b.txt" gives "C:" and "b.txt" gives "".
    size_t p = winPath.find_last_of("\\/");
    if (p == std::string::npos) {
        // "C:name" or a bare name: the folder part is what stands before the name.
        return winPath.size() >= 2 && winPath[1] == ':' ? winPath.substr(0, 2) : std::string();
    }
    return winPath.substr(0, p + 1);
}

std::string WinFileNameOf(const std::string& winPath) {
    size_t p = winPath.find_last_of("\\/");
    if (p == std::string::npos)
        return winPath.size() >= 2 && winPath[1] == ':' ? winPath.substr(2) : winPath;
    return winPath.substr(p + 1);
}

std::string WithoutFinalSlash(const std::string& folder) {
    // Only one trailing separator is removed.
    if (!folder.empty() && (folder.back() == '\\' || folder.back() == '/'))
        return folder.substr(0, folder.size() - 1);
    return folder;
}

bool HasWildcards(std::string_view s) { return s.find_first_of("*?") != std::string_view::npos; }

bool MatchPattern(std::string_view pattern, std::string_view name) {
    // Iterative glob with backtracking on the last "*".
    std::string p = UCase(pattern), n = UCase(name);
    // "*.*" matches every name, with or without an extension, as it did.
    if (p == "*.*") return true;
    size_t pi = 0, ni = 0, star = std::string::npos, mark = 0;
    while (ni < n.size()) {
        // A "*" of the pattern is a wildcard even where the name holds a "*".
        if (pi < p.size() && p[pi] == '*') {
            // The last "*" and the name position it started from are recorded. For example, "*B"
            // against "BAB" first matches the first B, fails at the end, retries from positions 1
            // and 2, and succeeds.
            star = pi++;
            mark = ni;
        } else if (pi < p.size() && (p[pi] == '?' || p[pi] == n[ni])) {
            ++pi;
            ++ni;
        } else if (star != std::string::npos) {
            pi = star + 1;
            ni = ++mark;
        } else {
            return false;
        }
    }
    while (pi < p.size() && p[pi] == '*') ++pi;
    return pi == p.size();
}

bool IsSafeCode(std::string_view code) {
    std::string t = Trim(code);
    // A code must not be blank, "." or "..", and must not hold separators, a colon, wildcards or
    // control characters.
    if (t.empty() || t == "." || t == "..") return false;
    for (unsigned char c : t)
        if (c == '/' || c == '\\' || c == ':' || c == '*' || c == '?' || c < 32 || c == 127)
            return false;
    return true;
}

}  // namespace vorn

namespace vorn {

bool IsRewriteTemporaryName(std::string_view name) {
    // "." + a name of at least one character + ".vorntmp-" + the six characters
    // mkostemp chose.
    constexpr std::string_view mark = ".vorntmp-";
    // The shortest accepted name has 17 characters, such as ".a.vorntmp-Ab12Cd".
    if (name.size() < 1 + 1 + mark.size() + 6 || name[0] != '.' ||
        name.substr(name.size() - 6 - mark.size(), mark.size()) != mark)
        return false;
    for (char c : name.substr(name.size() - 6))
        if (!std::isalnum(static_cast<unsigned char>(c))) return false;
    return true;
}

int RemoveStaleTemporaries(const FileSystem& files, const std::string& winFolder) {
    fs::path folder;
    try {
        // A folder that cannot be resolved removes nothing.
        folder = files.Resolve(WithoutFinalSlash(winFolder));
    } catch (const VbError&) {
        return 0;
    }
    int removed = 0;
    for (const HostEntry& entry : HostEntries(folder)) {
        if (!IsRewriteTemporaryName(entry.name)) continue;
        const fs::path p = folder / entry.name;
        // The cheap name check runs first, so only matching names may need a stat.
        if (!IsRegularEntry(folder, entry)) continue;
        try {
            BeforeFileChange(FileChange::Remove, p);
        } catch (const VbError&) {
            // A refused Remove notice stops the whole sweep.
            break;
        }
        // Only removals that succeed are counted.
        if (::unlink(p.c_str()) == 0) ++removed;
    }
    return removed;
}

}  // namespace vorn
