/*
 * Reads and writes the maintenance list's comma-separated lines. ParseItemLine and FormatItemLine
 * handle one item, ParseAdjustList and FormatAdjustList whole files split by SplitLines, and
 * ReadAdjustList and WriteAdjustList add the file access. The item accessors trim their cell, and
 * upper-case it for event and flag.
 */
#include "adjust/AdjustList.h"

#include "platform/FileSystem.h"
#include "platform/Text.h"
#include "platform/TextFile.h"

namespace vorn {

std::string MaintenanceItem::Act() const { return UCase(Trim(Field(kFieldAct))); }
std::string MaintenanceItem::Flag() const { return UCase(Trim(Field(kFieldFlag))); }
std::string MaintenanceItem::Code() const { return Trim(Field(kFieldCode)); }

std::string AdjustListPath(const std::string& folder) { return folder + "Adjust.Lst"; }

// For example, "NI, ABC ,ASX,,Y" gives "NI", "ABC", "ASX", "", "Y" and five empty cells. The tenth
// cell ends at the tenth comma, and anything after it is dropped.
MaintenanceItem ParseItemLine(std::string_view line) {
    MaintenanceItem item;
    size_t start = 0;
    for (int k = 0; k < kItemFields; ++k) {
        size_t comma = line.find(',', start);
        size_t end = comma == std::string_view::npos ? line.size() : comma;
        item.cells[static_cast<size_t>(k)] = Trim(line.substr(start, end - start));
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    return item;
}

// Each cell, the last included, gets a trailing comma. Parsing the line back yields the same ten
// cells, since the empty text after the final comma is an eleventh field and is dropped.
std::string FormatItemLine(const MaintenanceItem& item) {
    std::string line;
    for (const std::string& cell : item.cells) {
        line += Trim(cell);
        line += ',';
    }
    return line;
}

std::vector<MaintenanceItem> ParseAdjustList(std::string_view bytes) {
    std::vector<MaintenanceItem> rows;
    for (const std::string& line : SplitLines(bytes)) rows.push_back(ParseItemLine(line));
    return rows;
}

std::string FormatAdjustList(const std::vector<MaintenanceItem>& rows) {
    std::string bytes;
    for (const MaintenanceItem& row : rows) {
        bytes += FormatItemLine(row);
        bytes += "\r\n";
    }
    return bytes;
}

std::optional<std::vector<MaintenanceItem>> ReadAdjustList(const FileSystem& fs,
                                                           const std::string& path) {
    if (!fs.FileExists(path)) return std::nullopt;
    return ParseAdjustList(fs.ReadAll(path));
}

void WriteAdjustList(const FileSystem& fs, const std::string& path,
                     const std::vector<MaintenanceItem>& rows) {
    fs.WriteAllAtomic(path, FormatAdjustList(rows));
}

}  // namespace vorn
