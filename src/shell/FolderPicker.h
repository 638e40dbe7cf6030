#pragma once
// The rules of the folder picker (Locate, "Modify File Locations") that need
// no toolkit: which box of which caller it serves, where its lists open, the
// drives it offers and the folder it hands back.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/FolderLists.h"

namespace vorn {

struct Context;
class FileSystem;

inline constexpr int kLocateHelpTopic = 110;

// The box of a caller (ActiveFormName "CPath" or "DLWiz", LocateBoxIndex):
// its title and the starting folder F.
struct LocateTarget {
    std::string title;
    std::string start;
};
// Nothing for a caller and box that do not occur.
std::optional<LocateTarget> LocateTargetOf(const Context& ctx, const std::string& form, int box);

// The folder the folder list opens on: for "CPath" F itself when it has fewer
// than 3 characters, else F without its last character; for "DLWiz" ChtData
// when F has fewer than 3 characters, else F without its last character.
std::string LocateStartFolder(const Context& ctx, const std::string& form,
                              const std::string& start);

// The chosen-folder label for a folder-list path: trimmed and followed by
// "\" when it does not end in "\"; the path unchanged when it does.
std::string ChosenFolderLabel(const std::string& path);

// SAVE: the label, trimmed, goes to the caller's box through `handBack`
// (ActiveFormName, LocateBoxIndex, folder) and true is returned. An empty
// label shows "Path not set correctly" and a folder too long for the
// settings file is reported; false then (the picker stays open).
bool LocateSave(Context& ctx, const std::string& label,
                const std::function<void(const std::string&, int, const std::string&)>& handBack);

}  // namespace vorn
