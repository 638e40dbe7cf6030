#pragma once
// Several files that readers take together (a data file, its index and its
// labels) replaced as one step. The new files are first written whole under
// work names; a journal file then marks that a complete new set is going in,
// and each old file steps aside just before its new one takes its name. The
// journal lets a run killed midway be finished by the next one, which puts
// the rest of the new set in place. Whatever moment a run stops at, the set
// is the old one or the new one once a failure has been handled or the next
// run has finished the replacement; never a mix.

#include <string>
#include <vector>

namespace vorn {

class FileSystem;

struct FileSetMember {
    std::string target;  // the name readers open
    std::string work;    // the new content, complete, written beforehand
    std::string aside;   // where the old file waits until the new set is in
};

struct FileSet {
    std::vector<FileSetMember> members;
    std::string journal;  // present while a complete new set is going in
};

// Puts every member's work file in place of its target (a missing target is
// simply created). The work files must be whole (written through
// FileSystem::WriteAllAtomic) before the call. A failure puts the old files
// back, removes the work files and raises the failure; should putting them
// back fail as well, the journal stays and FinishFileSetReplacement puts the
// new set in place later. Once every new file is in, the replacement counts
// as done: a failure while tidying up (the journal, the old files) is not
// raised and is left to FinishFileSetReplacement.
void ReplaceFileSet(const FileSystem& fs, const FileSet& set);

// Finishes what an earlier run left: with the journal present, the rest of
// the new set goes in; without it, the work files of an unfinished run and
// the old files left aside are removed. True when no unfinished replacement
// remains; false when one remains because a change of the disk failed.
bool FinishFileSetReplacement(const FileSystem& fs, const FileSet& set);

}  // namespace vorn
