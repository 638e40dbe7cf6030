/*
 * Carries out the name window's commands on the grid and on the name file: loading, saving,
 * sorting and bulk edits. Loading reads the whole file once, clears removal flags on disk one
 * record at a time, and refills the grid. Saving checks the rows, converts each one through
 * RecordFromRow, drops rows whose code is blank, backs up the file, rewrites it whole and then
 * renumbers the chart lists. Sorting writes its result to the work file and points ShowFileName at
 * it, so a later ShowNames loads that file. Several commands only blank or edit cells and rely on
 * SaveNames dropping blank-code rows.
 */
#include "names/NameRows.h"

#include <algorithm>
#include <unordered_map>

#include "common/Context.h"
#include "common/GapSort.h"
#include "common/RowDeletion.h"
#include "datafiles/ChartLists.h"
#include "datafiles/NameFile.h"
#include "datafiles/RecordIO.h"
#include "platform/Errors.h"
#include "platform/Numbers.h"
#include "platform/RecordFile.h"
#include "platform/Text.h"
#include "settings/Settings.h"

namespace vorn {

namespace {

const char* const kNameFileCaption = "Name File";

// Closes the window's progress bar however a run ends.
class ProgressGuard {
public:
    // The constructor shows the bar and the destructor hides it, so an exception or an early
    // return still hides it.
    ProgressGuard(INameGrid& grid, int min, int max) : grid_(grid) { grid_.ShowProgress(min, max); }
    ~ProgressGuard() { grid_.HideProgress(); }
    ProgressGuard(const ProgressGuard&) = delete;
    ProgressGuard& operator=(const ProgressGuard&) = delete;

private:
    INameGrid& grid_;
};

// The backup copy before a save: 68 and 71 are asked about again while the
// user answers OK; anything else ends the save with the error number.
bool BackUpNameFile(Context& ctx, const std::string& path) {
    if (!ctx.fs().FileExists(path)) return true;  // nothing to keep
    const std::string backup = WinFolderOf(path) + kNameBackupName;
    // Repeats the copy for as long as a device-unavailable or drive-not-ready error is answered
    // with OK.
    for (;;) {
        try {
            ctx.fs().Copy(path, backup);
            return true;
        } catch (const VbError& e) {
            if (e.number() == err::DeviceUnavailable || e.number() == err::DiskNotReady) {
                const char* text = e.number() == err::DeviceUnavailable
                                       ? "Device not available. Try again"
                                       : "Drive door open";
                if (ctx.messages().MsgBox(text, mb::OKCancel) == mb::OK) continue;
                return false;
            }
            // Any other error gives two messages and returns false, so the save stops before the
            // file is rewritten.
            ctx.messages().MsgBox(FileError(e.number(), backup, "written").text(), mb::OKOnly);
            ctx.messages().MsgBox(CStr(std::int32_t(e.number())) + " Cannot continue", mb::OKOnly);
            return false;
        }
    }
}

// The row checks of a save: the first row with only a blank code or only a
// bad type is named and its cell selected. Empty rows pass.
bool RowsPassChecks(Context& ctx, INameGrid& grid) {
    const int n = grid.RowCount();
    for (int r = 1; r <= n; ++r) {
        const bool blankCode = Trim(grid.Text(r, namecol::Code)).empty();
        const double type = Val(grid.Text(r, namecol::Type));
        const bool badType = type < 1 || type > 5;
        // A row passes when both tests agree. An empty row passes, and so does a row with a blank
        // code and a type of 9, which SaveNames then drops. A code "ABC" with an empty type has a
        // Val of 0 and fails with "Record Type must be entered".
        if (blankCode == badType) continue;
        const int col = blankCode ? namecol::Code : namecol::Type;
        ctx.messages().MsgBox(blankCode ? "Code must be entered" : "Record Type must be entered",
                              mb::OKOnly, std::string(kNameFileCaption));
        grid.SelectCell(r, col);
        return false;
    }
    return true;
}

// The work file of the sorts in a data folder; a failure names it.
void WriteWorkFile(const FileSystem& fs, const std::string& folder,
                   const std::vector<NameRecord>& recs) {
    const std::string path = folder + kNameWorkFile;
    ChangingFile(path, "written", [&] { RewriteRecords(fs, path, recs); });
}

void RefillFromRecords(INameGrid& grid, const std::vector<NameRecord>& recs) {
    grid.Refill(RowsFromRecords(recs));
}

void ReloadNameFile(Context& ctx, INameGrid& grid, NameFormState& state,
                    const std::string& fileName) {
    // ShowFileName must be set first, because LoadNameRows builds the path from it.
    state.ShowFileName = fileName;
    ShowNames(ctx, grid, state);
}

}  // namespace

std::vector<NameRecord> GridRecords(const INameGrid& grid) {
    const int n = grid.RowCount();
    std::vector<NameRecord> recs;
    recs.reserve(size_t(std::max(n, 0)));
    NameGridRow row;
    // Rows 1 to RowCount are read in grid order; row 0 holds the headings.
    for (int r = 1; r <= n; ++r) {
        grid.ReadRow(r, row);
        recs.push_back(RecordFromRow(row));
    }
    return recs;
}

std::vector<NameGridRow> RowsFromRecords(const std::vector<NameRecord>& recs) {
    std::vector<NameGridRow> rows;
    rows.reserve(recs.size());
    for (size_t i = 0; i < recs.size(); ++i)
        rows.push_back(RowFromRecord(recs[i], static_cast<int>(i + 1)));
    return rows;
}

std::vector<NameGridRow> LoadNameRows(Context& ctx, const NameFormState& state) {
    const std::string path = ctx.shell.ChtData + state.ShowFileName;
    // NameCount is zeroed first so that it reads 0 if the read throws.
    ctx.data.NameCount = 0;
    std::string bytes = ReadFileOrEmpty(ctx.fs(), path, kNameRecordLength);
    // A trailing partial record is ignored: a size of two records plus five bytes gives n = 2.
    const auto n = static_cast<std::int32_t>(bytes.size() / kNameRecordLength);
    ctx.data.NameCount = CheckRecordCount(n);
    // For an empty file, the message is shown and an empty list returned, and ShowNames then
    // leaves the grid as it was.
    if (n == 0) {
        ctx.messages().MsgBox("There are no records in " + path, mb::OKOnly,
                              std::string("Name File List"));
        return {};
    }
    // Loading clears every removal mark of the file at once.
    for (std::int32_t i = 1; i <= n; ++i) {
        char* rec = bytes.data() + size_t(i - 1) * kNameRecordLength;
        // The flag is cleared in the buffer as well as on disk, so the decoded rows also show flag
        // 0. The argument i is the 1-based record number that is written.
        if (rec::GetI16(rec, namefield::Flag) == 0) continue;
        rec::PutI16(rec, namefield::Flag, 0);
        ChangingFile(path, "written",
                     [&] { WriteRecordBytes(ctx.fs(), path, kNameRecordLength, i, rec); });
    }
    std::vector<NameRecord> recs;
    DecodeRecords(bytes, recs);
    return RowsFromRecords(recs);
}

void ShowNames(Context& ctx, INameGrid& grid, const NameFormState& state) {
    BusyGuard busy(ctx.busy());
    std::vector<NameGridRow> rows = LoadNameRows(ctx, state);
    if (rows.empty()) return;
    grid.Refill(rows);
    grid.SelectCell(1, namecol::Code);
}

bool SaveNames(Context& ctx, INameGrid& grid, NameFormState& state) {
    BusyGuard busy(ctx.busy());
    TaskBoxGuard closeBox(ctx.taskBox());
    // SkipRowChecks is set by DeleteWarrants, whose blanked codes would otherwise fail "Code must
    // be entered".
    if (!state.SkipRowChecks && !RowsPassChecks(ctx, grid)) return false;

    std::vector<NameRecord> recs = GridRecords(grid);
    // Rows with a blank code are dropped here, which is how DeleteWarrants and
    // RemoveExpiredOptions delete rows.
    recs.erase(std::remove_if(recs.begin(), recs.end(),
                              [](const NameRecord& r) { return Trim(r.Code).empty(); }),
               recs.end());
    if (recs.size() > size_t(kMaxNameRecords)) {
        ctx.messages().MsgBox("The name file can hold at most 32767 records. " +
                                  CStr(std::int32_t(recs.size())) + " rows were not saved.",
                              mb::OKOnly, std::string(kNameFileCaption));
        return false;
    }
    const std::string path = NameFilePath(ctx.shell.ChtData);
    const std::string bytes = EncodeRecords(recs);
    // A save cut short after its rewrite left the file as this one writes
    // it: the copy in "names.bak" is the file before that save and stays.
    const bool written = ctx.fs().FileExists(path) && ctx.fs().ReadAll(path) == bytes;
    if (!written && !BackUpNameFile(ctx, path)) return false;

    // The upper bound is at least 2, so an empty grid still gives a valid range.
    ProgressGuard progress(grid, 1, std::max(2, grid.RowCount()));
    ctx.data.NameCount = static_cast<std::int16_t>(std::min(grid.RowCount(), int(kMaxNameRecords)));
    if (!written) {
        try {
            ctx.fs().WriteAllAtomic(path, bytes);
        } catch (const VbError& e) {
            ctx.messages().MsgBox(FileError(e.number(), path, "written").text(), mb::OKOnly,
                                  std::string("Saving Data"));
            ctx.messages().MsgBox("Unable to save data", mb::OKOnly, std::string("Saving Data"));
            return false;
        }
    }
    // Lists that could not be renumbered are named; the save is not done
    // until they are (saving again finishes it).
    if (!CheckSubLists(ctx)) return false;
    state.FileChanged = false;
    ctx.notice().Show("Saved", INotice::Mode::SelfClosing);
    return true;
}

std::string NameSortKey(const NameRecord& r, int sortMode) {
    std::string key;
    switch (sortMode) {
    // Mode 2 sorts by code, mode 3 by class then code, and any other mode by category, type and
    // code. For example, category 5, type 1 and code "BHP" give "0051BHP", padded to 12.
    case 2:
        key = Trim(r.Code);
        break;
    case 3:
        key = Trim(r.IndClass) + Trim(r.Code);
        break;
    default:
        key = FormatNumber(r.Category, "000") + CStr(std::int32_t(r.RecType)) + Trim(r.Code);
        break;
    }
    return PadField(key, 12);
}

std::vector<std::int32_t> NameSortOrder(const std::vector<NameRecord>& recs, int sortMode) {
    return GapSortOrderBy(static_cast<std::int32_t>(recs.size()), [&](std::int32_t i) {
        return NameSortKey(recs[size_t(i)], sortMode);
    });
}

void SortNames(Context& ctx, INameGrid& grid, NameFormState& state) {
    BusyGuard busy(ctx.busy());
    ITaskBox& box = ctx.taskBox();
    TaskBoxGuard closeBox(box);
    ProgressGuard progress(grid, 1, 100);
    const std::vector<NameRecord> recs = GridRecords(grid);
    grid.SetProgress(20);
    box.Show("");
    box.SetLabel(1, "SORTING NAME FILE  -  WAIT");
    // FileChanged is set before the early return, so even a grid with one row counts as changed.
    state.FileChanged = true;
    // With fewer than 2 records, the grid, ShowFileName and the work file are left untouched.
    if (recs.size() < 2) return;

    grid.SetProgress(40);
    const std::vector<std::int32_t> order = NameSortOrder(recs, state.SortMode);
    std::vector<NameRecord> sorted;
    sorted.reserve(recs.size());
    for (std::int32_t i : order) sorted.push_back(recs[size_t(i)]);
    grid.SetProgress(60);
    // The sorted records stay in the work file, as they always have.
    WriteWorkFile(ctx.fs(), ctx.shell.ChtData, sorted);
    grid.SetProgress(95);
    // ShowFileName and NameCount now describe the work file, so a reload shows the sorted records.
    state.ShowFileName = kNameWorkFile;
    ctx.data.NameCount = static_cast<std::int16_t>(sorted.size());
    RefillFromRecords(grid, sorted);
    grid.SelectCell(1, namecol::Code);
}

void RemoveDuplicateNames(Context& ctx, INameGrid& grid, NameFormState& state) {
    if (ctx.messages().MsgBox("Name file needs to be sorted by code to proceed. OK to sort list ?",
                              mb::YesNo, std::string("Duplicate codes")) != mb::Yes)
        return;
    // SortMode stays 2 for later sorts.
    state.SortMode = 2;
    SortNames(ctx, grid, state);

    BusyGuard busy(ctx.busy());
    const std::vector<NameRecord> recs = GridRecords(grid);
    ProgressGuard progress(grid, 1, std::max(2, int(recs.size())));
    std::vector<NameRecord> kept;
    kept.reserve(recs.size());
    std::int32_t removed = 0;
    // The records are in code order, so equal codes sit together and only the first of each run is
    // kept. For codes A, A, B, the records A and B are kept and 1 is removed. Because previous
    // starts empty, even the first blank-code record counts as a duplicate.
    std::string previous;
    for (size_t i = 0; i < recs.size(); ++i) {
        grid.SetProgress(int(i + 1));
        const std::string code = Trim(recs[i].Code);
        if (code != previous)
            kept.push_back(recs[i]);
        else
            ++removed;
        previous = code;
    }
    WriteWorkFile(ctx.fs(), ctx.shell.ChtData, kept);
    RefillFromRecords(grid, kept);
    ctx.messages().MsgBox(CStr(removed) + " duplicate entries removed", mb::OKOnly,
                          std::string(kNameFileCaption));
    state.FileChanged = true;
}

void DeleteWarrants(Context& ctx, INameGrid& grid, NameFormState& state) {
    if (ctx.messages().MsgBox(
            "Warrants will be deleted from the Name File.\r\nDo you want to continue ?",
            mb::YesNo, std::string("Warrants")) != mb::Yes)
        return;
    const int n = grid.RowCount();
    // A grid with fewer than 2 rows is left unchanged once the question has been answered.
    if (n < 2) return;
    bool found = false;
    for (int r = 1; r <= n; ++r) {
        const double cat = Val(grid.Text(r, namecol::Cat));
        // A row is a warrant when its trimmed code has exactly 6 characters and its category is 80
        // to 89, for example "ABCDEF" in category 85. Blanking the code makes SaveNames drop the
        // row.
        if (Trim(grid.Text(r, namecol::Code)).size() == 6 && cat >= 80 && cat <= 89) {
            grid.SetText(r, namecol::Code, "");
            found = true;
        }
    }
    if (!found) return;
    state.SkipRowChecks = true;
    bool saved = false;
    try {
        saved = SaveNames(ctx, grid, state);
    } catch (...) {
        state.SkipRowChecks = false;
        throw;
    }
    state.SkipRowChecks = false;
    // A save that failed keeps the grid with its blanked codes to save again.
    if (!saved) return;
    // The reload is from the name file itself, not the work file, so the grid shows what was just
    // saved.
    ReloadNameFile(ctx, grid, state, kNameFileName);
    ctx.messages().MsgBox(" Warrants removed", mb::OKOnly, std::string(kNameFileCaption));
    state.FileChanged = true;
    ctx.shell.UpdateAll = true;
    WriteIni(ctx, "Download", "UpdateAll ", "True");
    ctx.shell.NoWarrants = true;
    WriteIni(ctx, "Download", "NoWarrants", "True");
}

bool FillClassesFromStock(INameGrid& grid) {
    const int n = grid.RowCount();
    // A grid with fewer than 3 rows is left unchanged and false is returned.
    if (n < 3) return false;
    ProgressGuard progress(grid, 1, n);
    // The class of the first row of each code, looked up once per row.
    std::unordered_map<std::string, std::string> classOf;
    for (int r = 1; r <= n; ++r)
        classOf.try_emplace(Trim(grid.Text(r, namecol::Code)), Trim(grid.Text(r, namecol::Class)));
    for (int r = 1; r <= n; ++r) {
        grid.SetProgress(r);
        const std::string code = Trim(grid.Text(r, namecol::Code));
        // Only rows with codes longer than 3 characters and an empty class are filled, taking the
        // class of the row whose code is their first three characters. For example, "BHPO" takes
        // the class of "BHP", and an empty class is never copied.
        if (code.size() <= 3 || !Trim(grid.Text(r, namecol::Class)).empty()) continue;
        const auto it = classOf.find(code.substr(0, 3));
        if (it != classOf.end() && !it->second.empty())
            grid.SetText(r, namecol::Class, it->second);
    }
    return true;
}

std::string TitleCase(std::string_view text) {
    const std::string t = Trim(text);
    std::string out;
    out.reserve(t.size());
    bool wordStart = true;
    // Each character after a space is upper-cased and every other character lower-cased. Inner
    // runs of spaces are kept, so "  bhp BILLITON " becomes "Bhp Billiton".
    for (char ch : t) {
        if (ch == ' ') {
            out += ch;
            wordStart = true;
            continue;
        }
        out += wordStart ? UCase(std::string_view(&ch, 1)) : LCase(std::string_view(&ch, 1));
        wordStart = false;
    }
    return Trim(out);
}

void TitleCaseNames(INameGrid& grid) {
    const int n = grid.RowCount();
    for (int r = 1; r <= n; ++r) {
        const std::string name = grid.Text(r, namecol::Name);
        if (Trim(name).empty()) continue;
        grid.SetText(r, namecol::Name, TitleCase(name));
    }
}

bool CleanOptionalDetails(Context& ctx, INameGrid& grid) {
    if (ctx.messages().MsgBox(
            "Select OK to remove all settings from optional Base, Top and PFIncrement columns",
            mb::OKCancel, std::string(kNameFileCaption)) != mb::OK)
        return false;
    const int n = grid.RowCount();
    for (int r = 1; r <= n; ++r)
        for (int c = namecol::Base; c <= namecol::PFInc; ++c) grid.SetText(r, c, "");
    return true;
}

void RemoveExpiredOptions(INameGrid& grid) {
    const int n = grid.RowCount();
    ProgressGuard progress(grid, 1, std::max(2, n));
    for (int r = 1; r <= n; ++r) {
        grid.SetProgress(r);
        // The name must be exactly "**EXPIRED**" once trimmed. Blanking every cell, the code
        // included, makes the next save drop the row.
        if (Trim(grid.Text(r, namecol::Name)) != "**EXPIRED**") continue;
        for (int c = 1; c <= kNameColumns; ++c) grid.SetText(r, c, "");
    }
}

void NumberNameRows(INameGrid& grid) {
    const int n = grid.RowCount();
    for (int r = 1; r <= n; ++r) grid.SetText(r, namecol::Rec, std::to_string(r));
}

bool DeleteNameRows(Context& ctx, INameGrid& grid, int first, int last) {
    // ConfirmRowDeletion is given a way to read each row's Rec text, and a refusal returns false
    // with nothing deleted.
    if (!ConfirmRowDeletion(ctx, first, last,
                            [&](int r) { return grid.Text(r, namecol::Rec); }))
        return false;
    const int n = grid.RowCount();
    // Last is clamped to the row count, and the rows that remain are then renumbered from 1.
    grid.DeleteRows(first, std::min(last, n));
    NumberNameRows(grid);
    if (last - 1 >= 1 && last - 1 <= grid.RowCount()) grid.SelectCell(last, namecol::Code);
    return true;
}

}  // namespace vorn
