/*
 * Names each details file with its work name and old name, plus a journal, and finishes an
 * interrupted replacement of that set.
 */
#include "common/DetailsFiles.h"

#include "platform/Text.h"

namespace vorn {

FileSet DetailsFileSet(const std::string& folder) {
    FileSet set;
    set.members = {
        {folder + kDetailsFileName, folder + "TEMP.Tmp", folder + "SecurityDetails.old"},
        {folder + kDetailsIndexName, folder + "Sdix1.tmp", folder + "Sdix1.old"},
        {folder + kDetailsHeaderName, folder + "STKHeader.tmp", folder + "STKHeader.old"},
    };
    set.journal = folder + "SecurityDetails.jnl";
    return set;
}

bool FinishDetailsImport(const FileSystem& fs, const std::string& folder) {
    // A blank folder returns true without touching any file.
    if (Trim(folder).empty()) return true;
    return FinishFileSetReplacement(fs, DetailsFileSet(folder));
}

}  // namespace vorn
