#pragma once
// The drive and folder lists of the windows that browse folders (the folder
// picker, the move between folders): the drives the mount table offers, a
// drive's current folder, the shown form of a folder-list path and its
// sub-folders.

#include <string>
#include <vector>

namespace vorn {

struct Context;
class FileSystem;

// The drives of the mount table whose folder is present ("C:", "D:", "Z:"),
// in letter order.
std::vector<std::string> MountedDrives(const FileSystem& fs);

// A drive's current folder: its root ("C:\"). Throws VbError 71 (disk not
// ready) when the drive is not mounted or its folder is missing, as a
// diskette drive without a disk.
std::string DriveRoot(const Context& ctx, const std::string& drive);

// A folder-list path in its shown form: "C:" and "C:\" give "C:\", any
// other folder loses a final "\"; the drive letter in upper case.
std::string FolderListPath(const std::string& folder);

// The sub-folders a folder-list path shows. Throws VbError 76 when the
// folder does not exist.
std::vector<std::string> SubFolders(const Context& ctx, const std::string& path);

// A folder-list path followed by a name ("C:\" and "DATA" give "C:\DATA",
// "C:\DATA" and "X.WDT" give "C:\DATA\X.WDT").
std::string FolderListChild(const std::string& path, const std::string& name);

}  // namespace vorn
