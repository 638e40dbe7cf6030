#pragma once
// The rules of the folder picker (Locate, "Modify File Locations") that need
// no toolkit: where its lists open for the box it serves, the drives it
// offers and the folder it hands back. The window that opens it hands it the
// box's target and takes the folder back.

#include <optional>
#include <string>
#include <vector>

namespace vorn {

struct Context;
class FileSystem;

inline constexpr int kLocateHelpTopic = 110;

// The folder box the picker serves: its title, the folder F it holds, and
// the folder the list opens on when F has fewer than 3 characters (a drive
// alone: F itself for the program folders, the data folder for the
// whole-market packages).
struct LocateTarget {
    std::string title;
    std::string start;
    std::string shortStart;
};

// The folder the folder list opens on: shortStart when F has fewer than 3
// characters, else F without its last character.
std::string LocateStartFolder(const LocateTarget& target);

// The chosen-folder label for a folder-list path: trimmed and followed by
// "\" when it does not end in "\"; the path unchanged when it does.
std::string ChosenFolderLabel(const std::string& path);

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

// SAVE: the label, trimmed, is the folder handed back. An empty label shows
// "Path not set correctly" and a folder too long for the settings file is
// reported; nothing then (the picker stays open).
std::optional<std::string> LocateSave(Context& ctx, const std::string& label);

}  // namespace vorn
