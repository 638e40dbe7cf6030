#pragma once
// The maintenance list "Adjust.Lst": one item per line, fields separated by
// commas with no quoting. Readers take the first 10 fields of a line, each
// trimmed; the writer puts out each row's 10 trimmed cells, each followed by
// a comma, and ends the line with CR LF.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vorn {

class FileSystem;

inline constexpr int kItemFields = 10;

// Field numbers of an item (1-based, as the grid's columns).
enum ItemField : int {
    kFieldAct = 1,    // event code: NI NL NC BI SP EN DC DI PC
    kFieldCode = 2,   // security code (NC: the old code)
    kFieldFile = 3,   // market tag: the day stem, OPT, IDX, WNT, SFE, OVS
    kFieldSpare4 = 4,
    kFieldFlag = 5,   // apply flag Y, N or D
    kFieldName = 6,   // NI/NL: name; others: the event's date DDMMMYY
    kFieldTerm7 = 7,  // NI/NL: class; NC: new code; BI/SP: ratio a; PC: values
    kFieldTerm8 = 8,  // BI/SP: ratio b
    kFieldTerm9 = 9,  // DI: cents per share
    kFieldSpare10 = 10,
};

// One row of the list. Cells hold the text as the grid holds it (a typed
// cell may carry blanks); the writer trims them.
struct MaintenanceItem {
    std::array<std::string, kItemFields> cells;

    const std::string& Field(int k) const { return cells[static_cast<size_t>(k - 1)]; }
    std::string& Field(int k) { return cells[static_cast<size_t>(k - 1)]; }
    // Event code and flag as compared: trimmed, upper case.
    std::string Act() const;
    std::string Flag() const;
    // Trimmed code as stored.
    std::string Code() const;

    bool operator==(const MaintenanceItem&) const = default;
};

// folder (ending in "\") + "Adjust.Lst".
std::string AdjustListPath(const std::string& folder);

// One line (without its end) split at every comma; fields 1 to 10 trimmed,
// missing fields empty, later fields dropped.
MaintenanceItem ParseItemLine(std::string_view line);
// The 10 trimmed cells each followed by a comma (no line end).
std::string FormatItemLine(const MaintenanceItem& item);

// Every line of the file's bytes as an item (an empty file gives none).
std::vector<MaintenanceItem> ParseAdjustList(std::string_view bytes);
// The rows as the file's bytes, each line ended by CR LF.
std::string FormatAdjustList(const std::vector<MaintenanceItem>& rows);

// The list at `path`, read in one read; nullopt when the file is missing.
std::optional<std::vector<MaintenanceItem>> ReadAdjustList(const FileSystem& fs,
                                                           const std::string& path);
// Rewrites the whole list through a temporary file, flushed, and a rename.
void WriteAdjustList(const FileSystem& fs, const std::string& path,
                     const std::vector<MaintenanceItem>& rows);

}  // namespace vorn
