/*
 * Works on the maintenance list's rows without the window. The flag commands rewrite field 5,
 * CheckCellEdit vets a typed cell, SortAdjust orders rows by event and then by code, and
 * DeleteRows cuts a range. AdjListFile keeps in known_ the bytes it last read or wrote.
 * SaveAdjustments and DeleteAdjustedItems use that to append lines added to the file's end since
 * then, before rewriting the whole list. The placeholder row stands in for a missing file:
 * RowsToShow produces it, Write leaves it out, and TakeInAdded replaces it once added lines
 * arrive.
 */
#include "adjust/AdjListRows.h"

#include <algorithm>

#include "common/GapSort.h"
#include "platform/Errors.h"
#include "platform/FileSystem.h"
#include "platform/Text.h"
#include "platform/TextFile.h"

namespace vorn {

MaintenanceItem PlaceholderRow() {
    MaintenanceItem row;
    row.Field(kFieldCode) = kNoBulletinData;
    return row;
}

// A row counts as the placeholder only when its trimmed code is exactly the no-data text and all
// nine other cells trim to empty; any filled cell makes it a real row that is written.
bool IsPlaceholderRow(const MaintenanceItem& row) {
    for (int k = 1; k <= kItemFields; ++k) {
        const std::string cell = Trim(row.Field(k));
        if (k == kFieldCode ? cell != kNoBulletinData : !cell.empty()) return false;
    }
    return true;
}

// Rows whose event code is blank keep their flag. The flag is trimmed but keeps its case, so " y "
// stores "y"; Flag() upper-cases it when read.
void ChangeADJ(std::vector<MaintenanceItem>& rows, const std::string& flag) {
    for (MaintenanceItem& r : rows)
        if (!Trim(r.Field(kFieldAct)).empty()) r.Field(kFieldFlag) = Trim(flag);
}

void ChangeADJOPT(std::vector<MaintenanceItem>& rows) {
    for (MaintenanceItem& r : rows) {
        const std::string tag = Trim(r.Field(kFieldFile));
        if (tag == "ASX.OPT" || tag == "OPT") r.Field(kFieldFlag) = "D";
    }
}

void ChangeADJWNT(std::vector<MaintenanceItem>& rows) {
    for (MaintenanceItem& r : rows) {
        const std::string tag = Trim(r.Field(kFieldFile));
        if (tag == "ASX.WNT" || tag == "WNT" || Trim(r.Field(kFieldCode)).size() == 6)
            r.Field(kFieldFlag) = "D";
    }
}

// The checks run in order. The event column is always refused. The flag column accepts Y, N or D
// in any case and keeps the typed case in text. Any other column refuses a comma. Only the code
// column upper-cases what it accepts.
CellEditCheck CheckCellEdit(int col, const std::string& typed) {
    CellEditCheck c;
    c.text = typed;
    auto refuse = [&](std::string message, std::string title) {
        c.accepted = false;
        c.message = std::move(message);
        c.title = std::move(title);
    };
    if (col == kFieldAct) {
        refuse("This column cannot be edited ", "No Edit");
    } else if (col == kFieldFlag) {
        const std::string f = UCase(typed);
        if (f != "Y" && f != "N" && f != "D")
            refuse("Adjustment indicator can be Y, N or D\r\n Y = process,  N = do not process and  D "
                   "= Delete this from list",
                   "Adjustment ");
    } else if (typed.find(',') != std::string::npos) {
        // A comma would split the item's line into other fields.
        if (col == kFieldName)
            refuse("Commas NOT to be used in Name ", "Name");
        else
            refuse("Commas NOT to be used in the Adjustments List ", "Adjustments List");
    } else if (col == kFieldCode) {
        c.text = UCase(typed);
    }
    return c;
}

std::vector<MaintenanceItem> SortAdjust(const std::vector<MaintenanceItem>& rows) {
    if (rows.size() < 2) return rows;
    auto priority = [](const std::string& act) {
        static constexpr std::array<const char*, 7> kOrder = {"NI", "NC", "DC", "SP",
                                                              "BI", "PC", "DI"};
        for (size_t i = 0; i < kOrder.size(); ++i)
            if (act == kOrder[i]) return static_cast<char>('1' + i);
        return '8';
    };
    // Row copies with the keyed code: the priority digit and the trimmed code.
    std::vector<MaintenanceItem> keyed = rows;
    // The priority digit goes in front of the code so that one key sorts by event and then by
    // code. For example, act "SP" and code " BHP" give "4BHP". The event match is exact, so "sp"
    // ranks 8 with the rest.
    for (MaintenanceItem& r : keyed)
        r.Field(kFieldCode) = priority(Trim(r.Field(kFieldAct))) + Trim(r.Field(kFieldCode));
    const auto order = GapSortOrderBy(static_cast<std::int32_t>(keyed.size()), [&](std::int32_t i) {
        return PadField(keyed[static_cast<size_t>(i)].Field(kFieldCode), 12);
    });

    std::vector<MaintenanceItem> out;
    out.reserve(rows.size());
    auto same = [](const MaintenanceItem& a, const MaintenanceItem& b) {
        for (int k = 1; k <= kItemFields; ++k)
            if (Trim(a.Field(k)) != Trim(b.Field(k))) return false;
        return true;
    };
    for (std::int32_t r : order) {
        const MaintenanceItem& row = keyed[static_cast<size_t>(r)];
        // Only a row equal to the last one kept is dropped, so equal rows that the sort leaves
        // apart both stay.
        if (!out.empty() && same(row, out.back())) continue;
        out.push_back(row);
    }
    // The key is the digit plus the trimmed code, so dropping its first character gives back the
    // trimmed code.
    for (MaintenanceItem& r : out) r.Field(kFieldCode) = Trim(r.Field(kFieldCode)).substr(1);
    return out;
}

// The range is clamped to 1..size. For example, 0..99 on 5 rows removes all five and leaves the
// placeholder; a range empty after clamping changes nothing.
void DeleteRows(std::vector<MaintenanceItem>& rows, int first, int last) {
    const int n = static_cast<int>(rows.size());
    first = std::max(first, 1);
    last = std::min(last, n);
    if (first > last) return;
    rows.erase(rows.begin() + (first - 1), rows.begin() + last);
    if (rows.empty()) rows.push_back(PlaceholderRow());
}

// known_ is cleared first, so after a missing file AddedSinceLoad treats every byte of a new file
// as added.
std::optional<std::vector<MaintenanceItem>> AdjListFile::Load(const FileSystem& fs) {
    known_.clear();
    if (!fs.FileExists(path_)) return std::nullopt;
    known_ = fs.ReadAll(path_);
    return ParseAdjustList(known_);
}

std::vector<MaintenanceItem> AdjListFile::AddedSinceLoad(const FileSystem& fs) const {
    if (!fs.FileExists(path_)) return {};
    const std::string now = fs.ReadAll(path_);
    // Only a pure append is taken in. The file must be longer and start with exactly known_. For
    // example, 40 known bytes and 65 now, with the first 40 the same, parse the last 25. Any
    // rewrite or truncation gives nothing.
    if (now.size() <= known_.size() || now.compare(0, known_.size(), known_) != 0) return {};
    return ParseAdjustList(std::string_view(now).substr(known_.size()));
}

void AdjListFile::Write(const FileSystem& fs, const std::vector<MaintenanceItem>& rows) {
    std::vector<MaintenanceItem> items;
    items.reserve(rows.size());
    for (const MaintenanceItem& r : rows)
        if (!IsPlaceholderRow(r)) items.push_back(r);
    std::string bytes = FormatAdjustList(items);
    // A list that holds these rows already is left as it is.
    if (bytes != known_ || !fs.FileExists(path_) || fs.ReadAll(path_) != bytes)
        ChangingFile(path_, "written", [&] { fs.WriteAllAtomic(path_, bytes); });
    // known_ takes the new bytes only after the write returns, so a throwing write leaves the old
    // bytes remembered.
    known_ = std::move(bytes);
}

namespace {

void TakeInAdded(const FileSystem& fs, const AdjListFile& file, std::vector<MaintenanceItem>& rows) {
    std::vector<MaintenanceItem> added = file.AddedSinceLoad(fs);
    if (added.empty()) return;
    // The placeholder stood for an empty list: the new lines replace it.
    if (rows.size() == 1 && IsPlaceholderRow(rows[0])) rows.clear();
    rows.insert(rows.end(), added.begin(), added.end());
}

}  // namespace

void SaveAdjustments(const FileSystem& fs, AdjListFile& file, std::vector<MaintenanceItem>& rows) {
    TakeInAdded(fs, file, rows);
    file.Write(fs, rows);
}

bool DeleteAdjustedItems(const FileSystem& fs, AdjListFile& file,
                         std::vector<MaintenanceItem>& rows) {
    // Only a one-row list can return early; a lone row flagged "d" or "D" still goes on. An empty
    // kept list writes an empty file, which reads back as one empty row.
    if (rows.size() == 1 && rows[0].Flag() != "D") return false;
    TakeInAdded(fs, file, rows);
    std::vector<MaintenanceItem> kept;
    for (const MaintenanceItem& r : rows)
        if (r.Flag() != "D") kept.push_back(r);
    file.Write(fs, kept);
    rows = RowsToShow(file.Load(fs));
    return true;
}

std::vector<MaintenanceItem> RowsToShow(const std::optional<std::vector<MaintenanceItem>>& read) {
    if (!read) return {PlaceholderRow()};
    if (read->empty()) return {MaintenanceItem{}};
    return *read;
}

}  // namespace vorn
