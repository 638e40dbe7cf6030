/*
 * Lists the drives and folders for the folder-browsing windows. Drives come from the mount table
 * and are checked on disk, paths are brought to their shown form, and child paths are joined with
 * one separator.
 */
#include "common/FolderLists.h"

#include <algorithm>
#include <cctype>

#include "common/Context.h"
#include "platform/Errors.h"
#include "platform/FileSystem.h"
#include "platform/MountTable.h"
#include "platform/Text.h"

namespace vorn {

std::vector<std::string> MountedDrives(const FileSystem& fs) {
    std::vector<std::string> drives;
    for (const auto& e : fs.mounts().entries()) {
        // Only prefixes that begin with a letter and a colon count. A letter met twice, in either
        // case, is listed once, and a drive whose root folder is missing is left out.
        if (e.prefix.size() < 2 || e.prefix[1] != ':') continue;
        std::string d{static_cast<char>(std::toupper(static_cast<unsigned char>(e.prefix[0]))),
                      ':'};
        if (std::find(drives.begin(), drives.end(), d) == drives.end() && fs.FolderExists(d + "\\"))
            drives.push_back(d);
    }
    std::sort(drives.begin(), drives.end());
    return drives;
}

std::string DriveRoot(const Context& ctx, const std::string& drive) {
    // " c:\data" trims to "c:\data", takes "c:", upper-cases it and gives "C:\". Input shorter
    // than two characters yields a root that fails the size test.
    const std::string root = UCase(Left(Trim(drive), 2)) + "\\";
    if (root.size() != 3 || root[1] != ':' || !ctx.fs().FolderExists(root))
        throw VbError(err::DiskNotReady);
    return root;
}

std::string FolderListPath(const std::string& folder) {
    std::string p = Trim(folder);
    if (p.size() >= 2 && p[1] == ':')
        p[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(p[0])));
    if (p.size() == 2 && p[1] == ':') return p + "\\";
    // The size test keeps the root "C:\" whole, while "C:\DATA\" becomes "C:\DATA".
    if (p.size() > 3 && p.back() == '\\') p.pop_back();
    return p;
}

std::vector<std::string> SubFolders(const Context& ctx, const std::string& path) {
    if (!ctx.fs().FolderExists(path)) throw VbError(err::PathNotFound);
    return ctx.fs().ListFolders(path);
}

std::string FolderListChild(const std::string& path, const std::string& name) {
    // A root such as "C:\" already ends in "\", so no second separator is added.
    return !path.empty() && path.back() == '\\' ? path + name : path + "\\" + name;
}

}  // namespace vorn
