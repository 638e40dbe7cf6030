/*
 * Locates, reads and parses the update list, and turns its lines into the set of codes an update
 * run keeps to.
 */
#include "download/UpdateList.h"

#include "platform/FileSystem.h"
#include "platform/Text.h"
#include "platform/TextFile.h"

namespace vorn {

std::string UpdateListPath(const std::string& system) {
    return system + kUpdateListName;
}

std::vector<UpdateListLine> ParseUpdateList(std::string_view contents) {
    std::vector<UpdateListLine> out;
    for (const auto& line : SplitLines(contents)) {
        if (Trim(line).empty()) continue;
        auto f = InputFields(line);
        // Short lines are padded to three fields so that f[1] and f[2] exist; any fields past the
        // third are ignored.
        f.resize(std::max<std::size_t>(f.size(), 3));
        out.push_back({Trim(f[0]), Trim(f[1]), Trim(f[2])});
    }
    return out;
}

std::vector<UpdateListLine> ReadUpdateList(const FileSystem& fs, const std::string& path) {
    if (!fs.FileExists(path)) return {};
    return ParseUpdateList(fs.ReadAll(path));
}

std::unordered_set<std::string> UpdateListCodes(const std::vector<UpdateListLine>& lines) {
    std::unordered_set<std::string> codes;
    for (const auto& l : lines) {
        // Example: "ab c  x" becomes "AB C  " after upper-casing and the six-character cut, then
        // "AB C" after the outer Trim; duplicate codes collapse in the set.
        std::string code = Trim(Left(UCase(Trim(l.Code)), 6));
        if (!code.empty()) codes.insert(std::move(code));
    }
    return codes;
}

}  // namespace vorn
