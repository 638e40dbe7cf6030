#pragma once
// The maintenance list window's work on its rows, without the window: the
// flag commands, the cell checks, the ordering, and the list file as the
// window loads and rewrites it.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "adjust/AdjustList.h"

namespace vorn {

class FileSystem;

inline constexpr const char* kNoBulletinData = "There is no bulletin data";
inline constexpr std::array<const char*, kItemFields> kAdjListHeadings = {
    "Act", "Code", "File", "", "ADJ", "Name", "", "", "", ""};

// The single row shown when there is no list file: its code cell holds
// "There is no bulletin data". It is never written to the file.
MaintenanceItem PlaceholderRow();
bool IsPlaceholderRow(const MaintenanceItem& row);

// Every row with an event code gets the flag (trimmed).
void ChangeADJ(std::vector<MaintenanceItem>& rows, const std::string& flag);
// Rows of the options markets ("ASX.OPT", "OPT") flagged D.
void ChangeADJOPT(std::vector<MaintenanceItem>& rows);
// Rows of the warrant markets ("ASX.WNT", "WNT") or with a six-character
// code flagged D.
void ChangeADJWNT(std::vector<MaintenanceItem>& rows);

// The check of a typed cell (column 1 to 10). Accepted: `text` is what the
// cell takes. Refused: the message and its title.
struct CellEditCheck {
    bool accepted = true;
    std::string text;
    std::string message, title;
};
CellEditCheck CheckCellEdit(int col, const std::string& typed);

// The rows in working order: by event (NI, NC, DC, SP, BI, PC, DI, then the
// rest), then by code (the first 11 characters), in the exact order of the
// list's gap sort; a row equal, cell for cell trimmed, to the row kept just
// before it is dropped; codes come back trimmed. Fewer than 2 rows: as they
// are.
std::vector<MaintenanceItem> SortAdjust(const std::vector<MaintenanceItem>& rows);

// Removes rows first..last (1-based); removing every row leaves the
// placeholder row.
void DeleteRows(std::vector<MaintenanceItem>& rows, int first, int last);

// The list file as the window holds it: it remembers the bytes it last read
// or wrote, so that a save first takes in the lines an update appended
// meanwhile.
class AdjListFile {
public:
    explicit AdjListFile(std::string path) : path_(std::move(path)) {}
    const std::string& path() const { return path_; }

    // The rows of the file; nothing when it is missing.
    std::optional<std::vector<MaintenanceItem>> Load(const FileSystem& fs);
    // The lines appended to the file since it was loaded or written.
    std::vector<MaintenanceItem> AddedSinceLoad(const FileSystem& fs) const;
    // Writes the rows (the placeholder row left out), atomically; a failure
    // throws FileError naming the list.
    void Write(const FileSystem& fs, const std::vector<MaintenanceItem>& rows);

private:
    std::string path_;
    std::string known_;  // the bytes last read or written
};

// Save: takes in the lines added since loading (appended to `rows`), then
// writes every row.
void SaveAdjustments(const FileSystem& fs, AdjListFile& file, std::vector<MaintenanceItem>& rows);
// Remove Items Marked D: nothing for a single row not flagged D; otherwise
// takes in the added lines, writes the rows not flagged D and returns the
// rows as read back (one empty row when none is left). True when written.
bool DeleteAdjustedItems(const FileSystem& fs, AdjListFile& file,
                         std::vector<MaintenanceItem>& rows);

// The rows a load shows: the file's rows, one empty row for an empty file,
// the placeholder row for a missing one.
std::vector<MaintenanceItem> RowsToShow(const std::optional<std::vector<MaintenanceItem>>& read);

}  // namespace vorn
