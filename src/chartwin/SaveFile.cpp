/*
 * Builds the save path from the folder list's folder and the trimmed typed name.
 */
#include "chartwin/SaveFile.h"

#include "common/FolderLists.h"
#include "platform/Text.h"

namespace vorn {

std::string SaveFilePath(const std::string& folder, const std::string& name) {
    return FolderListChild(FolderListPath(folder), Trim(name));
}

}  // namespace vorn
