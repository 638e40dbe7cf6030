#include "settings/WMPaths.h"

#include <exception>
#include <vector>

#include "common/Context.h"
#include "platform/Numbers.h"
#include "platform/Text.h"
#include "platform/TextFile.h"

namespace vorn {

std::optional<int> WMPathsList::CurrentRow() const {
    // A stored " 3" trims to "3" and gives row 3; "7" is outside 0 to 5 and gives nothing.
    const std::string line = Trim(lines[5]);
    if (line.empty()) return std::nullopt;
    double row = 0;
    try {
        row = RoundHalfEven(Val(line));
    } catch (const std::exception&) {
        return std::nullopt;  // beyond any number: no row
    }
    if (row < 0 || row >= kWMRows) return std::nullopt;
    return static_cast<int>(row);
}

void WMPathsList::SetCurrentRow(std::optional<int> row) {
    lines[5].clear();
    // Row 2 is stored as " 2"; a row outside 0 to 5 leaves the line empty, the same as no row.
    if (row && *row >= 0 && *row < kWMRows) lines[5] = {' ', static_cast<char>('0' + *row)};
}

std::string WMPathsFile(const Context& ctx) {
    return ctx.shell.System + "WMPaths.lst";
}

WMPathsList ReadWMPaths(const Context& ctx) {
    return ReadWMPaths(ctx.fs(), WMPathsFile(ctx));
}

WMPathsList ReadWMPaths(const FileSystem& fs, const std::string& file) {
    WMPathsList list;
    try {
        const std::vector<std::string> read = ReadTextLines(fs, file);
        // File lines past the seventh are ignored; a short file leaves the remaining lines empty.
        for (size_t i = 0; i < read.size() && i < list.lines.size(); ++i)
            list.lines[i] = Trim(read[i]);
    } catch (const std::exception&) {
        // a missing or unreadable file: what was not read stays empty
    }
    return list;
}

void WriteWMPaths(const Context& ctx, const WMPathsList& list) {
    WriteTextLines(ctx.fs(), WMPathsFile(ctx),
                   std::vector<std::string>(list.lines.begin(), list.lines.end()));
}

}  // namespace vorn
