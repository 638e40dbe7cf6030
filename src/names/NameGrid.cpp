/*
 * Converts between name records and grid rows, checks in-cell edits and handles the stored column
 * widths and the class picker, with no toolkit involved. RowFromRecord fills a row's cell texts
 * and keeps the unshown fields in the row, along with each chart value and the text it was shown
 * as. RecordFromRow reads the cells back and, through ChartValueOf, reuses the stored float
 * whenever a chart cell still shows its original text. The width pair turns the stored comma list
 * into twips and back again. The picker trio builds the picker's lines, finds the line for a cell
 * and maps a picked line back to a class text.
 */
#include "names/NameGrid.h"

#include <cmath>

#include "datafiles/IndustryClasses.h"
#include "platform/Errors.h"
#include "platform/Numbers.h"
#include "platform/Text.h"

namespace vorn {

namespace {

// A zero chart value shows as an empty cell, and Val reads an empty cell back as 0, so a zero
// keeps its value through a load and a save.
std::string ChartValueText(float v) {
    return v == 0 ? std::string() : CStr(v);
}

// Compares texts rather than values. If the shown digits would parse to a different float than the
// one stored, an unedited cell still saves the stored float. Once the cell is edited, the typed
// text is parsed and narrowed to float.
float ChartValueOf(const NameGridRow& row, int col, int index) {
    const std::string& text = row.Cell(col);
    if (text == row.fields.chartShown[size_t(index)]) return row.fields.chartValue[size_t(index)];
    return CSng(Val(text));
}

}  // namespace

NameGridRow RowFromRecord(const NameRecord& r, int row) {
    NameGridRow g;
    // The Rec cell is the position passed in, not anything stored in the record.
    g.Cell(namecol::Rec) = CStr(std::int32_t(row));
    g.Cell(namecol::Code) = Trim(r.Code);
    g.Cell(namecol::Type) = CStr(std::int32_t(r.RecType));
    g.Cell(namecol::Cat) =
        CStr(std::int32_t(r.Category >= 0 && r.Category <= 99 ? r.Category : 0));
    const std::string cls = Trim(r.IndClass);
    // A class " 7 " trims to "7" and shows as "007". A blank class, or a text whose Val is 0 such
    // as "0" or "x", leaves the cell empty.
    if (!cls.empty() && Val(cls) != 0) g.Cell(namecol::Class) = FormatNumber(Val(cls), "000");
    g.Cell(namecol::Name) = Trim(r.Name);
    g.Cell(namecol::Details) = Trim(r.Details);
    const std::array<float, 3> chart = {r.Base, r.Top, r.PFInc};
    // Each value is kept both as a float and as its shown text, so that ChartValueOf can tell an
    // unedited cell from an edited one.
    for (int i = 0; i < 3; ++i) {
        g.fields.chartValue[size_t(i)] = chart[size_t(i)];
        g.fields.chartShown[size_t(i)] = ChartValueText(chart[size_t(i)]);
        g.Cell(namecol::Base + i) = g.fields.chartShown[size_t(i)];
    }
    // The Id is copied untrimmed, exactly as stored.
    g.Cell(namecol::Id) = r.Id;
    g.fields.Reserved = r.Reserved;
    g.fields.PctAbove = r.PctAbove;
    g.fields.PctBelow = r.PctBelow;
    g.fields.BollAbove = r.BollAbove;
    g.fields.BollBelow = r.BollBelow;
    g.fields.Spare = r.Spare;
    return g;
}

NameRecord RecordFromRow(const NameGridRow& row) {
    NameRecord r;
    // The flag is always 0, so a record rebuilt from a row never carries a removal mark.
    r.Flag = 0;
    r.Code = PadField(Trim(row.Cell(namecol::Code)), 6);
    r.RecType = CInt(Val(row.Cell(namecol::Type)));
    r.Category = CInt(Val(row.Cell(namecol::Cat)));
    // Unlike code, name and details, the class text is not trimmed before padding to 3.
    r.IndClass = PadField(row.Cell(namecol::Class), 3);
    r.Name = PadField(Trim(row.Cell(namecol::Name)), 35);
    r.Details = PadField(Trim(row.Cell(namecol::Details)), 15);
    r.Base = ChartValueOf(row, namecol::Base, 0);
    r.Top = ChartValueOf(row, namecol::Top, 1);
    r.PFInc = ChartValueOf(row, namecol::PFInc, 2);
    // Keeps only the first non-blank character, so " XY" gives "X". An empty cell is padded to one
    // character.
    r.Id = PadField(Left(Trim(row.Cell(namecol::Id)), 1), 1);
    r.Reserved = row.fields.Reserved;
    r.PctAbove = row.fields.PctAbove;
    r.PctBelow = row.fields.PctBelow;
    r.BollAbove = row.fields.BollAbove;
    r.BollBelow = row.fields.BollBelow;
    r.Spare = PadField(row.fields.Spare, 6);
    return r;
}

NameEditCheck CheckNameEdit(int col, std::string_view text) {
    NameEditCheck c;
    c.text = std::string(text);
    auto refuse = [&](const char* message, const char* caption) {
        c.accepted = false;
        c.message = message;
        c.caption = caption;
    };
    // Val reads a leading number, so "3x" counts as 3 and passes the Type check with its typed
    // text. A type of "2.5" also passes here and is later rounded to 2 by RecordFromRow.
    const double v = Val(text);
    switch (col) {
    case namecol::Code:
        c.text = UCase(text);
        break;
    case namecol::Type:
        if (v < 1 || v > 5) refuse("Record Type must be either 1,2,3,4 or 5", "Record Type");
        break;
    case namecol::Cat:
        if (v < 0 || v > 99) refuse("Category range 0 - 99", "Category");
        break;
    case namecol::Class:
        if (v < 0 || v > 999)
            refuse("Industry Classification range 0  to 999", "Industry Classification");
        else if (IsNumeric(text))
            c.text = FormatNumber(v, "000");
        break;
    case namecol::Name:
    case namecol::Details:
        if (Trim(text).find(',') != std::string::npos)
            refuse("Commas NOT to be used in Name or Other Details columns", "Name");
        break;
    default:
        break;
    }
    return c;
}

std::array<double, kNameStoredWidths> NameColumnWidths(std::string_view stored,
                                                       double gridWidthTwips) {
    std::array<double, kNameStoredWidths> w{};
    const std::string t = Trim(stored);
    if (t.empty()) {
        // Worked example: for a grid width of 12000, 12000 less 300 gives 11700, divided by 20
        // gives 585. The Name column gets 2340, and the others get 877.5, which rounds half to
        // even to 878.
        const double unit = Int((gridWidthTwips - gridWidthTwips * 0.025) / 20);
        for (int c = 1; c <= kNameStoredWidths; ++c)
            w[size_t(c - 1)] = RoundHalfEven((c == namecol::Name ? 4 : 1.5) * unit);
        return w;
    }
    // Parts beyond the tenth are ignored. A part that is not a positive number leaves 0, meaning
    // the column keeps its current width.
    const std::vector<std::string> parts = Split(t, ',');
    for (size_t i = 0; i < parts.size() && i < w.size() && i < 20; ++i) {
        const double v = Val(parts[i]);
        if (v > 0) w[i] = v;
    }
    return w;
}

std::string FormatNameColumnWidths(const std::array<double, kNameStoredWidths>& widths) {
    std::string out;
    for (size_t i = 0; i < widths.size(); ++i) {
        if (i) out += ',';
        // CLng makes each width a whole number of twips, and a width of 0 is written as "0".
        out += CStr(CLng(widths[i]));
    }
    return out;
}

std::vector<std::string> ClassPickerLines(const std::vector<IndustryClass>& classes) {
    std::vector<std::string> lines;
    lines.reserve(classes.size() + 1);
    lines.emplace_back(kClassPickerTitle);
    for (const IndustryClass& c : classes) lines.push_back(FormatClassId(c.Id) + "   " + Trim(c.Name));
    return lines;
}

int ClassPickerLineFor(const std::vector<std::string>& lines, std::string_view cellText) {
    const std::string t = Trim(cellText);
    if (t.empty()) return 0;
    // The search starts at 1 so that the title is never matched. The comparison is on the first
    // three characters, so a cell holding "7" matches no line, while "007" does.
    for (size_t i = 1; i < lines.size(); ++i)
        if (Left(lines[i], 3) == t) return static_cast<int>(i);
    return -1;
}

std::string ClassOfPickerLine(std::string_view line) {
    // Only the title line begins "Ind". Every other line begins with the three class characters
    // produced by FormatClassId.
    const std::string first = Left(line, 3);
    if (first == "Ind") return {};
    return FormatClassId(first);
}

}  // namespace vorn
