#pragma once
// The snapshot lists: three short lists of security codes, one a sheet of
// the snapshot window's grid, kept as text files in the program folder
// ("Snapshot.Dat", "Snap2.Dat", "Snap3.Dat"), each line "code,type" with
// the type "S" for a stock or "I" for an index. The procedures work on a
// sheet through ISnapSheet, so they run without a screen.

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Picture.h"

namespace vorn {

class FileSystem;
class IMessages;
class INotice;

namespace snapcol {
inline constexpr int Code = 1, Tag = 2, LastTrade = 3, Latest = 4, Previous = 5, Move = 6, Bid = 7,
                     Ask = 8, Volume = 9;
}  // namespace snapcol
inline constexpr int kSnapColumns = 9;
inline constexpr int kSnapLists = 3;
// A sheet holds at most this many rows: Add Row refuses beyond it.
inline constexpr int kSnapMaxRows = 15;

// Sheet n (from 0) is named kSnapSheetNames[n] and kept in kSnapListFiles[n].
extern const std::array<const char*, kSnapLists> kSnapSheetNames;
extern const std::array<const char*, kSnapLists> kSnapListFiles;
// The grid's headings (two lines joined by CR LF) and the printed heading
// lines 0 and 1 of each column.
extern const std::array<const char*, kSnapColumns> kSnapHeadings;
extern const std::array<std::array<const char*, kSnapColumns>, 2> kSnapPrintHeads;

inline constexpr Colour kSnapMoveDownColour = RGB(192, 0, 0);

// One sheet of the grid, rows and columns from 1.
class ISnapSheet {
public:
    virtual ~ISnapSheet() = default;
    virtual int RowCount() const = 0;
    virtual std::string Text(int row, int col) const = 0;
    virtual void SetText(int row, int col, const std::string& text) = 0;
    // The colour of the move cell's text.
    virtual void SetMoveColour(int row, Colour colour) = 0;
};

struct SnapRow {
    std::string code, type;
    friend bool operator==(const SnapRow&, const SnapRow&) = default;
};

// A list file's lines: each split at every comma, the first field the code
// and the second the type, both trimmed and in capitals, further fields
// ignored; a blank line is a blank row.
std::vector<SnapRow> ParseSnapList(std::string_view text);
// The file's text: one line, ended by CR LF, for each row whose code is not
// blank: the code in capitals (untrimmed), a comma and the type trimmed and
// in capitals. Commas, CR and LF are dropped from both.
std::string FormatSnapList(const std::vector<SnapRow>& rows);

// The rows of a sheet (codes and types as they stand).
std::vector<SnapRow> RowsOf(const ISnapSheet& sheet);

// A typed code or tag as it is kept: in capitals, without commas, CR or LF.
std::string CleanSnapField(std::string_view text);

// What the end of a cell edit does.
struct SnapEdit {
    enum class Verdict { Accept, Refuse, Empty } verdict = Verdict::Accept;
    std::string text;     // the text the cell keeps (Accept)
    std::string message;  // shown with the title "Snapshot" (Refuse, Empty)
};
// Code and tag: kept cleaned (CleanSnapField); a tag other than "S", "I" or
// blank is refused ("Must be", "S   for stock or", "I for index " on lines
// of their own). Latest price, previous close and move: a text that is not
// blank and not a number empties the cell ("Must be numeric"). Other
// columns take any text.
SnapEdit CheckSnapEdit(int col, std::string_view text);

// The order the "Code" heading sorts the rows in: by tag, then by code (both
// ascending, as stored, blank ones last), equal rows keeping their order. Element i is the
// row (from 1) that goes to place i + 1.
std::vector<int> SnapSortOrder(const ISnapSheet& sheet);

// The text asking to delete rows first..last ("Delete row 3", "Delete items
// 2 to 5").
std::string DeleteRowsQuestion(int first, int last);

// Writes the lists marked changed, in the order 1, 2, 3, each from its sheet
// into its file in the program folder `system`; `showSheet` is told each
// sheet written, so that the last one stays on show. Then shows the "Saved"
// notice. A list that cannot be written ends the saving with a message
// naming its file (title "Snapshot") and no notice; returns false then.
bool SaveSnapLists(const FileSystem& fs, IMessages& messages, INotice& notice,
                   const std::string& system,
                   const std::array<const ISnapSheet*, kSnapLists>& sheets,
                   const std::array<bool, kSnapLists>& changed,
                   const std::function<void(int)>& showSheet);

// The rows of list n (from 0) as stored in the program folder `system`; a
// missing or unreadable file holds none.
std::vector<SnapRow> ReadSnapList(const FileSystem& fs, const std::string& system, int list);

}  // namespace vorn
