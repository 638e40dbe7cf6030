#include "platform/FileSet.h"

#include <algorithm>
#include <set>

#include "platform/Errors.h"
#include "platform/FileHandle.h"
#include "platform/FileSystem.h"

namespace vorn {

namespace {

// Puts one member's new file in. While the journal stands, a member's new
// content is always under its work name or, once that is gone, its target's
// name; so a member whose work file is gone is in already.
void PutIn(const FileSystem& fs, const FileSetMember& m) {
    if (!fs.FileExists(m.work)) return;
    if (fs.FileExists(m.target)) fs.Rename(m.target, m.aside);
    fs.Rename(m.work, m.target);
}

// Takes a member that went in (or half in) out again: its new file back to
// the work name first, so that the journal's promise still holds, then the
// old file back to its name.
void TakeOut(const FileSystem& fs, const FileSetMember& m) {
    if (!fs.FileExists(m.work) && fs.FileExists(m.target)) fs.Rename(m.target, m.work);
    if (fs.FileExists(m.aside)) fs.Rename(m.aside, m.target);
}

void RemoveIfThere(const FileSystem& fs, const std::string& path) {
    if (fs.FileExists(path)) fs.Remove(path);
}

// Flushes the folders of the targets, so that the renames are on the disk
// before the journal goes.
void SyncTargetFolders(const FileSystem& fs, const FileSet& set) {
    std::set<std::filesystem::path> folders;
    for (const FileSetMember& m : set.members) folders.insert(fs.Resolve(m.target).parent_path());
    for (const auto& folder : folders) SyncFolder(folder);
}

// The journal gone, the old files left aside are no longer wanted.
void Tidy(const FileSystem& fs, const FileSet& set) {
    RemoveIfPresent(fs, set.journal);
    if (fs.FileExists(set.journal)) return;
    for (const FileSetMember& m : set.members) {
        RemoveIfPresent(fs, m.work);
        RemoveIfPresent(fs, m.aside);
    }
}

}  // namespace

void ReplaceFileSet(const FileSystem& fs, const FileSet& set) {
    std::string journal;
    for (const FileSetMember& m : set.members)
        journal += WinFileNameOf(m.work) + " > " + WinFileNameOf(m.target) + "\r\n";
    try {
        fs.WriteAllAtomic(set.journal, journal);
    } catch (const VbError&) {
        // A journal that took its name all the same goes first; while it
        // stays, the work files are the new set it promises.
        bool gone = true;
        try {
            RemoveIfThere(fs, set.journal);
        } catch (const VbError&) {
            gone = false;
        }
        if (gone)
            for (const FileSetMember& m : set.members) RemoveIfPresent(fs, m.work);
        throw;
    }

    std::size_t reached = 0;
    try {
        for (; reached < set.members.size(); ++reached) PutIn(fs, set.members[reached]);
        SyncTargetFolders(fs, set);
    } catch (const VbError&) {
        bool back = true;
        try {
            for (std::size_t k = std::min(reached + 1, set.members.size()); k-- > 0;)
                TakeOut(fs, set.members[k]);
            fs.Remove(set.journal);
        } catch (const VbError&) {
            back = false;  // the journal stays: the next finish puts the new set in
        }
        if (back)
            for (const FileSetMember& m : set.members) RemoveIfPresent(fs, m.work);
        throw;
    }
    Tidy(fs, set);
}

bool FinishFileSetReplacement(const FileSystem& fs, const FileSet& set) {
    try {
        if (fs.FileExists(set.journal)) {
            for (const FileSetMember& m : set.members) PutIn(fs, m);
            SyncTargetFolders(fs, set);
        }
    } catch (const VbError&) {
        return false;
    }
    // Without the journal, work files are those of a run that stopped before
    // its new set was complete.
    Tidy(fs, set);
    return !fs.FileExists(set.journal);
}

}  // namespace vorn
