/*
 * Converts between a price record and the nine texts of a grid row, decides which in-cell edits a
 * column takes, reads and writes the stored column widths and picks the view after loading.
 * FillPriceRow and RecordFromRow are the two directions of one column mapping, with grid column
 * numbers from 1 turned into array indexes by subtracting 1. BuildRecords applies RecordFromRow to
 * every row in order. None of the functions keep state between calls.
 */
#include "pricedata/PriceGrid.h"

#include "platform/Errors.h"
#include "platform/Numbers.h"
#include "platform/Text.h"

namespace vorn {

void FillPriceRow(const PriceRecord& r, int row, PriceRow& out) {
    out[pricecol::Rec - 1] = std::to_string(row);
    out[pricecol::Date - 1] = Trim(r.Date);
    out[pricecol::Open - 1] = Str(r.Open);
    out[pricecol::High - 1] = Str(r.High);
    out[pricecol::Low - 1] = Str(r.Low);
    out[pricecol::Close - 1] = Str(r.Close);
    out[pricecol::Volume - 1] = StrDouble(r.Volume);
    out[pricecol::AdjFactor - 1] = Str(r.AdjFactor);
    out[pricecol::AdjDesc - 1] = r.AdjDesc;
}

PriceRecord RecordFromRow(const PriceRow& row) {
    // Each numeric cell is read from its leading number. A value CSng cannot hold raises, which
    // abandons the whole conversion.
    auto price = [&row](int col) { return CSng(Val(row[col - 1])); };
    PriceRecord r;
    r.Date = PadField(row[pricecol::Date - 1], 8);
    r.Open = price(pricecol::Open);
    r.High = price(pricecol::High);
    r.Low = price(pricecol::Low);
    r.Close = price(pricecol::Close);
    r.Volume = CLng(Val(row[pricecol::Volume - 1]));
    r.AdjFactor = price(pricecol::AdjFactor);
    r.AdjDesc = PadField(row[pricecol::AdjDesc - 1], 14);
    return r;
}

std::vector<PriceRecord> BuildRecords(const IPriceRows& rows,
                                      const std::function<void(int)>& progress) {
    const int n = rows.RowCount();
    std::vector<PriceRecord> out;
    // A negative count is clamped to 0 so reserve never gets a wrapped unsigned size; the loop
    // then runs no times.
    out.reserve(static_cast<size_t>(std::max(n, 0)));
    PriceRow texts;
    for (int r = 1; r <= n; ++r) {
        rows.ReadRow(r, texts);
        out.push_back(RecordFromRow(texts));
        // Progress is reported only after the row's record is built, so after a raise the last row
        // reported is the last one converted.
        if (progress) progress(r);
    }
    return out;
}

bool IsEditableColumn(int col) {
    return col != pricecol::Rec && col != pricecol::AdjFactor;
}

EditCheck CheckCellEdit(int col, std::string_view text) {
    // Rec and Adj.Factor are tested before the numeric check, so they are refused whatever was
    // typed. Only Adj.Factor also abandons the edit.
    if (col == pricecol::Rec) return {EditVerdict::Refuse, "Cannot edit this column"};
    if (col == pricecol::AdjFactor)
        return {EditVerdict::RefuseAndAbandon, "Cannot edit this column"};
    if (col >= pricecol::Open && col <= pricecol::Volume && !IsNumeric(text))
        return {EditVerdict::Refuse, "Data must be numeric"};
    return {};
}

StoredColumnWidths ParseColumnWidths(std::string_view stored) {
    StoredColumnWidths w;
    // A string of blanks counts as empty and resets every column to the default width.
    if (RemoveBlanks(stored).empty()) {
        w.allDefault = true;
        w.width.fill(kDefaultPriceColumnWidth);
        w.set.fill(true);
        return w;
    }
    const std::vector<std::string> parts = Split(stored, ',');
    // Parts beyond the ninth are ignored, and columns with no part stay unset. For example,
    // "1200,0,800" sets columns 1 and 3 and leaves column 2 alone.
    for (size_t c = 0; c < w.width.size() && c < parts.size(); ++c) {
        try {
            const double v = Val(parts[c]);
            if (v > 0) {
                // CInt raises VbError beyond 16 bits; the catch below then leaves that column
                // unset.
                w.width[c] = CInt(v);
                w.set[c] = true;
            }
        } catch (const VbError&) {
            // a width that is no 16-bit number leaves the column as it is
        }
    }
    return w;
}

std::string FormatColumnWidths(std::span<const double> widths) {
    std::string s;
    for (size_t c = 0; c < widths.size(); ++c) {
        if (c > 0) s += ',';
        // Halves round to even, so 900.5 is written as "900" and 901.5 as "902".
        s += std::to_string(static_cast<long long>(RoundHalfEven(widths[c])));
    }
    return s;
}

LoadedView ViewAfterLoad(int rows) {
    // With 40 rows, row 22 is on top and row 40 is active. Thirty rows or fewer start at the top.
    if (rows > 30) return {rows - 18, rows};
    return {0, 1};
}

}  // namespace vorn
