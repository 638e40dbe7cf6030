#pragma once
// The name file grid's procedures: loading the name file into rows, saving
// the rows back, the sorts, the clean-ups and the row commands. They change
// the grid through INameGrid, so they run headless in tests.

#include <cstdint>
#include <string>
#include <vector>

#include "names/NameGrid.h"

namespace vorn {

struct Context;

// What the procedures read and change of the grid.
class INameGrid {
public:
    virtual ~INameGrid() = default;
    virtual int RowCount() const = 0;
    // The text of a cell; row 0 holds the column headings.
    virtual std::string Text(int row, int col) const = 0;
    virtual void SetText(int row, int col, const std::string& text) = 0;
    // A row's texts and its hidden fields.
    virtual void ReadRow(int row, NameGridRow& out) const = 0;
    // Deletes rows first..last with their hidden fields; the rows below move up.
    virtual void DeleteRows(int first, int last) = 0;
    // Fills the grid anew, one row each (at least one, empty, row stays).
    virtual void Refill(const std::vector<NameGridRow>& rows) = 0;
    // Makes a cell the active one, selected alone.
    virtual void SelectCell(int row, int col) = 0;
    // The window's progress bar.
    virtual void ShowProgress(int /*min*/, int /*max*/) {}
    virtual void SetProgress(int /*value*/) {}
    virtual void HideProgress() {}
};

// The window's own state that the procedures share.
struct NameFormState {
    bool FileChanged = false;
    std::string ShowFileName = "Names.DAT";  // relative to ChtData
    std::int16_t SortMode = 1;               // 1 category, 2 code, 3 industry class
    bool SkipRowChecks = false;
};

inline const char* const kNameWorkFile = "Temp.Wk2";
inline constexpr std::int32_t kMaxNameRecords = 32767;

// Every row as a record, in row order (rows with a blank code too).
std::vector<NameRecord> GridRecords(const INameGrid& grid);
// The rows showing the records, numbered from 1.
std::vector<NameGridRow> RowsFromRecords(const std::vector<NameRecord>& recs);

// Loading: the records of ChtData & ShowFileName in one read, as rows. A
// record flagged for removal is written back with flag 0 at once (its other
// bytes untouched). NameCount becomes the record count. A file without
// records (or missing: it is not created) shows "There are no records in "
// & path ("Name File List") and gives no rows.
std::vector<NameGridRow> LoadNameRows(Context& ctx, const NameFormState& state);
// The same into the grid (one refill); an empty file leaves the grid as it is.
void ShowNames(Context& ctx, INameGrid& grid, const NameFormState& state);

// File, Save: the row checks (unless SkipRowChecks), the copy of the name
// file to "names.bak" (retried on 68 and 71 while the user answers OK; any
// other failure: the file and the error named, then the error number and
// " Cannot continue", nothing written), then the atomic rewrite from the rows
// holding a code, CheckSubLists and "Saved". A name file that holds these
// records already (a save cut short after its rewrite) is neither copied nor
// written again, so that "names.bak" keeps the file before that save; chart
// lists that cannot be renumbered leave the save unfinished (no "Saved",
// FileChanged kept). Over 32,767 records is refused with a message. True
// when saved; FileChanged is then false.
bool SaveNames(Context& ctx, INameGrid& grid, NameFormState& state);

// The sort key of a record: 2 the trimmed code; 3 the trimmed class and
// code; otherwise the category as three digits, the type and the code; cut
// or padded to 12.
std::string NameSortKey(const NameRecord& r, int sortMode);
// The record order the sort puts them in (the shared gap sort).
std::vector<std::int32_t> NameSortOrder(const std::vector<NameRecord>& recs, int sortMode);

// A sort of the grid by state.SortMode: the rows become records, are put in
// key order, written to the work file "Temp.Wk2" and shown again. One row or
// none: nothing changes.
void SortNames(Context& ctx, INameGrid& grid, NameFormState& state);

// Check for Duplicate Entries: after a sort by code, keeps the first row of
// each code (rows with a blank code are all dropped) and tells how many went.
void RemoveDuplicateNames(Context& ctx, INameGrid& grid, NameFormState& state);

// Remove Warrants: blanks the codes of 6 characters in categories 80 to 89,
// saves at once without row checks, reloads and writes UpdateAll and
// NoWarrants "True". Nothing when none is found.
void DeleteWarrants(Context& ctx, INameGrid& grid, NameFormState& state);

// A blank class of a code longer than 3 characters takes the class of the
// first row whose code is the first 3 characters. Fewer than 3 rows: nothing.
// Returns whether it ran.
bool FillClassesFromStock(INameGrid& grid);

// Title case of the names: blanks alone separate words.
std::string TitleCase(std::string_view text);
void TitleCaseNames(INameGrid& grid);

// Clean Optional Details: asks, then blanks Base, Top and PF Inc. True when
// the cells were blanked.
bool CleanOptionalDetails(Context& ctx, INameGrid& grid);

// Remove Expired Options: blanks every cell of the rows whose trimmed name
// is "**EXPIRED**" exactly.
void RemoveExpiredOptions(INameGrid& grid);

// Writes 1, 2, ... into the Rec column.
void NumberNameRows(INameGrid& grid);

// Delete Rows for rows first..last: the question by the Rec texts ("Delete
// row 7 ?", "Delete items 2 to 4 ?"; a single row without a Rec text is
// refused with "Only transactions can be deleted"); OK deletes and
// renumbers. True when rows were deleted.
bool DeleteNameRows(Context& ctx, INameGrid& grid, int first, int last);

}  // namespace vorn
