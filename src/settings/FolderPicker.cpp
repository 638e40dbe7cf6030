#include "settings/FolderPicker.h"

#include <algorithm>
#include <cctype>

#include "common/Context.h"
#include "platform/Errors.h"
#include "platform/FileSystem.h"
#include "platform/Messages.h"
#include "platform/MountTable.h"
#include "platform/Text.h"
#include "settings/FolderDialogs.h"

namespace vorn {

std::string LocateStartFolder(const LocateTarget& target) {
    const std::string& start = target.start;
    if (start.size() < 3) return target.shortStart;
    return start.substr(0, start.size() - 1);
}

std::string ChosenFolderLabel(const std::string& path) {
    if (!path.empty() && path.back() == '\\') return path;
    const std::string t = Trim(path);
    if (!t.empty() && t.back() == '\\') return t;
    return t + "\\";
}

std::vector<std::string> MountedDrives(const FileSystem& fs) {
    std::vector<std::string> drives;
    for (const auto& e : fs.mounts().entries()) {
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
    if (p.size() > 3 && p.back() == '\\') p.pop_back();
    return p;
}

std::vector<std::string> SubFolders(const Context& ctx, const std::string& path) {
    if (!ctx.fs().FolderExists(path)) throw VbError(err::PathNotFound);
    return ctx.fs().ListFolders(path);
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
