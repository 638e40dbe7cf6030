#pragma once
// "WMPaths.lst" in the program folder: the whole-market destination folders
// and the current row. Seven lines, each ended by CR LF, written whole:
//   1 equities ("SUM"), 2 indices ("IDX"), 3 futures ("SFE"), 4 overseas
//   ("OVS"), 5 options ("OPT"), 6 the current row (" 0" to " 5", empty when
//   none), 7 extra stocks outside the main files ("ASX").

#include <array>
#include <optional>
#include <string>

namespace vorn {

struct Context;
class FileSystem;

inline constexpr int kWMRows = 6;

// The file's seven lines, each trimmed; a missing file or missing lines read
// as empty lines.
struct WMPathsList {
    std::array<std::string, 7> lines;

    // The folder of row 0 to 5 (rows 0 to 4 are lines 1 to 5, row 5 is line 7).
    std::string& Folder(int row) { return lines[LineOfRow(row)]; }
    const std::string& Folder(int row) const { return lines[LineOfRow(row)]; }
    // The stored row: line 6's numeric value to the nearest whole number;
    // nothing when line 6 is empty or its value is outside 0 to 5.
    std::optional<int> CurrentRow() const;
    // Line 6 for a row 0 to 5: a blank and the digit; empty for no row.
    void SetCurrentRow(std::optional<int> row);

    static int LineOfRow(int row) { return row == 5 ? 6 : row; }
};

// System followed by "WMPaths.lst".
std::string WMPathsFile(const Context& ctx);

// Reads the file; any failure leaves the lines not read empty.
WMPathsList ReadWMPaths(const Context& ctx);
WMPathsList ReadWMPaths(const FileSystem& fs, const std::string& file);

// Writes the seven lines anew (atomically). Throws VbError on failure.
void WriteWMPaths(const Context& ctx, const WMPathsList& list);

}  // namespace vorn
