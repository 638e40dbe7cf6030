/*
 * Works out where the folder picker's list opens and the label for a folder picked in that list.
 * On SAVE it checks the label and hands back the trimmed folder, or tells the user and hands back
 * nothing.
 */
#include "settings/FolderPicker.h"

#include "common/Context.h"
#include "platform/FileSystem.h"
#include "platform/Messages.h"
#include "platform/Text.h"
#include "settings/FolderDialogs.h"

namespace vorn {

std::string LocateStartFolder(const LocateTarget& target) {
    const std::string& start = target.start;
    if (start.size() < 3) return target.shortStart;
    // Drops the last character, so "C:\data\" opens on "C:\data"; "C:" has only 2 characters and
    // opens on shortStart instead.
    return start.substr(0, start.size() - 1);
}

std::string ChosenFolderLabel(const std::string& path) {
    if (!path.empty() && path.back() == '\\') return path;
    const std::string t = Trim(path);
    if (!t.empty() && t.back() == '\\') return t;
    return t + "\\";
}

std::optional<std::string> LocateSave(Context& ctx, const std::string& label) {
    ctx.busy().SetBusy(true);
    const std::string folder = Trim(label);
    if (folder.empty()) {
        ctx.busy().SetBusy(false);
        ctx.messages().MsgBox("Path not set correctly");
        return std::nullopt;
    }
    if (FolderTooLong(folder)) {
        ctx.busy().SetBusy(false);
        ReportFolderTooLong(ctx, folder, "Modify File Locations");
        return std::nullopt;
    }
    return folder;
}

}  // namespace vorn
