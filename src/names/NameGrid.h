#pragma once
// The rules of the name file grid that need no toolkit: what each of its 11
// columns shows of a name record, how a row becomes a record again, which
// in-cell edits a column takes and the remembered column widths. Besides its
// texts every row carries the record fields the grid does not show, so they
// go back to the file with the row however the rows were moved.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "datafiles/Records.h"

namespace vorn {

inline constexpr int kNameColumns = 11;

// Column numbers, from 1 as the grid counts them.
namespace namecol {
inline constexpr int Rec = 1, Code = 2, Type = 3, Cat = 4, Class = 5, Name = 6, Details = 7,
                     Base = 8, Top = 9, PFInc = 10, Id = 11;
}

inline constexpr std::array<const char*, kNameColumns> kNameHeadings = {
    "Rec",  "Code", "Type", "Cat.",   "Industy\nClass", "Name    (displayed on chart)",
    "Other\nDetails", "Base", "Top", "PF Inc", "Id"};

// The fields of a row's record that no cell shows, as loaded. The three
// chart values are kept with the text they were shown as: a cell still
// showing that text saves the stored value itself, so a value the shown
// digits do not reproduce is not changed by a save.
struct NameRowFields {
    float Reserved = 0.05f;
    std::int16_t PctAbove = 0, PctBelow = 0, BollAbove = 0, BollBelow = 0;
    std::string Spare = std::string(6, ' ');
    std::array<float, 3> chartValue{};        // Base, Top, PF Inc as stored
    std::array<std::string, 3> chartShown{};  // the texts they were shown as
};

// One grid row: the cell texts (column 1 at index 0) and the hidden fields.
struct NameGridRow {
    std::array<std::string, kNameColumns> cells;
    NameRowFields fields;

    const std::string& Cell(int col) const { return cells[size_t(col - 1)]; }
    std::string& Cell(int col) { return cells[size_t(col - 1)]; }
};

// The row showing record `r` as row `row`: the row number, the code, name
// and details trimmed, the type, the category (0 when outside 0 to 99), the
// class as three digits unless blank or 0 (then empty), Base, Top and PF Inc
// as numbers, empty when 0, the Id character as stored.
NameGridRow RowFromRecord(const NameRecord& r, int row);

// The record a row saves as, flag 0: code, name and details trimmed and cut
// or padded to their fields, type and category by the value of their text
// rounded halves to even (beyond 16 bits raises VbError 6), the class text
// cut or padded to 3, the chart values by the value of their text (blank 0)
// unless still showing the stored value, the Id's first character, the
// hidden fields from the row.
NameRecord RecordFromRow(const NameGridRow& row);

// The end of an in-cell edit: the text the cell takes, or a refusal with its
// message and caption. Code is upper-cased; Type 1 to 5, Cat. 0 to 99 and
// Class 0 to 999 by the value of the text (a class then three digits when
// numeric); Name and Other Details without a comma; the rest as typed.
struct NameEditCheck {
    bool accepted = true;
    std::string text;
    std::string message, caption;
};
NameEditCheck CheckNameEdit(int col, std::string_view text);

// The widths of columns 1 to 10 kept in the user store as "Name_Form"
// (whole twips joined by commas). A stored value sets the columns it holds
// numbers above 0 for (0 in `width`: the column keeps its width); an empty
// one gives the Name column 4 units and the others 1.5 of a twentieth of the
// grid width less 2.5 %.
inline constexpr int kNameStoredWidths = 10;
std::array<double, kNameStoredWidths> NameColumnWidths(std::string_view stored,
                                                       double gridWidthTwips);
std::string FormatNameColumnWidths(const std::array<double, kNameStoredWidths>& widths);

// The class picker's lines: the title, then "000   name" for each class.
inline const char* const kClassPickerTitle = "Industry Classification Types";
struct IndustryClass;
std::vector<std::string> ClassPickerLines(const std::vector<IndustryClass>& classes);
// The line to select for a class cell's text: 0 (the title) for a blank
// text, the first line from 1 on starting with it, -1 when none does.
int ClassPickerLineFor(const std::vector<std::string>& lines, std::string_view cellText);
// The class a picked line puts into the cell; "" for the title line.
std::string ClassOfPickerLine(std::string_view line);

}  // namespace vorn
