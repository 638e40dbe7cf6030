#pragma once
// The rules of the folder picker (Locate, "Modify File Locations") that need
// no toolkit: where its lists open for the box it serves, the drives it
// offers and the folder it hands back. The window that opens it hands it the
// box's target and takes the folder back.

#include <optional>
#include <string>
#include <vector>

#include "common/FolderLists.h"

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

// SAVE: the label, trimmed, is the folder handed back. An empty label shows
// "Path not set correctly" and a folder too long for the settings file is
// reported; nothing then (the picker stays open).
std::optional<std::string> LocateSave(Context& ctx, const std::string& label);

}  // namespace vorn
