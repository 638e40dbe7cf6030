/*
 * Supplies helpers for the fundamentals table: row texts from a security details record, the
 * stored list of hidden columns, price and yield cells, and index orders for sorting by yield,
 * code or class. The sort functions return a permutation of row positions and leave the data
 * itself alone. The remaining functions read the name file as fixed-length records of
 * kNameRecordLength bytes. They write the scan list Z from a list of codes, collect the classes of
 * three-character codes, and write text into each matching record's Other Details field.
 */
#include "details/Fundamentals.h"

#include <algorithm>
#include <numeric>
#include <optional>

#include "datafiles/ChartLists.h"
#include "datafiles/IndustryClasses.h"
#include "datafiles/NameFile.h"
#include "datafiles/RecordIO.h"
#include "platform/Errors.h"
#include "platform/Numbers.h"
#include "platform/Text.h"

namespace vorn {

namespace {

// Where Other Details stands in a stored name record.
constexpr int kNameDetailsOffset = 45;
// Byte offsets and widths inside one name record; for example, the class of record n occupies
// bytes n*kNameRecordLength+87 to +89.
constexpr int kNameDetailsWidth = 15;
constexpr int kNameClassOffset = 87;
constexpr int kNameClassWidth = 3;

// The number a key cell holds; nullopt for an empty (or unreadable) cell.
std::optional<double> KeyNumber(const std::string& text) {
    // Blanks and thousands commas are dropped; for example, " 1,234.5 " becomes "1234.5" and gives
    // 1234.5.
    const std::string bare = RemoveBlanks(text);
    if (bare.empty()) return std::nullopt;
    std::string digits;
    for (char c : bare)
        if (c != ',') digits += c;
    try {
        return Val(digits);
    } catch (const VbError&) {
        return std::nullopt;
    }
}

std::vector<int> Positions(size_t n) {
    // The identity order 0..n-1, which the sorts then permute.
    std::vector<int> order(n);
    std::iota(order.begin(), order.end(), 0);
    return order;
}

}  // namespace

std::vector<std::string> DetailsRowTexts(const SecurityDetailsRecord& rec, int columns) {
    // The row has at least one cell, even for columns of 0 or less. Column c (from 2) shows
    // details value c-2, and values past the end are formatted from an empty string. For example,
    // columns 4 with one value fills cell 1 from values[0] and cells 2 and 3 from empty strings.
    std::vector<std::string> row(size_t(std::max(columns, 1)));
    row[0] = RemoveBlanks(rec.Code);
    const std::vector<std::string> values = SplitDetails(rec.Details);
    for (int c = 2; c <= columns; ++c) {
        const size_t k = size_t(c - 2);
        row[size_t(c - 1)] = FormatDetailValue(c, k < values.size() ? values[k] : std::string());
    }
    return row;
}

std::vector<int> ParseHiddenColumns(std::string_view stored, int columns) {
    std::vector<int> out;
    // A blank string hides nothing.
    if (RemoveBlanks(stored).empty()) return out;
    for (const std::string& part : Split(stored, ',')) {
        double v = 0;
        try {
            // Each part is rounded half to even, so "2.5" gives 2; unreadable parts are skipped.
            v = RoundHalfEven(Val(part));
        } catch (const VbError&) {
            continue;
        }
        // Only columns 2 up to columns are kept, so column 1, the code, is never hidden; for
        // example, " 2, 5, 1" with 4 columns gives {2}.
        if (v > 1 && v <= columns) out.push_back(static_cast<int>(v));
    }
    return out;
}

std::string FormatHiddenColumns(const std::vector<bool>& hidden, int columns) {
    std::string s;
    // hidden is indexed by column number, and entries 0 and 1 are ignored. A comma follows every
    // column except the last one; for example, columns 2 and 4 of 4 give " 2, 4", while column 2
    // alone gives " 2,".
    for (int c = 2; c <= columns && size_t(c) < hidden.size(); ++c) {
        if (!hidden[size_t(c)]) continue;
        s += " " + std::to_string(c);
        if (c != columns) s += ",";
    }
    return s;
}

PriceYield PriceYieldCells(std::string_view dividendText, float lastClose) {
    PriceYield out;
    if (lastClose > 0) out.price = FormatNumber(lastClose, "#0.00#");
    float dividend = 0;
    try {
        dividend = CSng(Val(dividendText));
    } catch (const VbError&) {
        dividend = 0;
    }
    if (dividend > 0 && lastClose > 0) {
        // Yield is dividend over close as a percentage, rounded half to even at four decimals; for
        // example, 0.5 over 12.5 gives 4 and the cell "004.0". The cell stays blank unless both
        // values are positive.
        const double yield =
            RoundHalfEven(double(dividend) / double(lastClose) * 100 * 10000) / 10000;
        if (yield > 0) out.yield = FormatNumber(yield, "000.0");
    }
    return out;
}

std::vector<int> YieldOrder(const std::vector<std::string>& yields,
                            const std::vector<std::string>& codes) {
    std::vector<std::optional<double>> keys;
    for (const std::string& y : yields) keys.push_back(KeyNumber(y));
    std::vector<int> order = Positions(yields.size());
    // Readable yields come first, higher before lower, and equal or unreadable yields fall back to
    // code order. For example, yields {"", "5.0", "5.0"} with codes {"A", "C", "B"} give {2, 1,
    // 0}. codes needs at least as many entries as yields.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        const auto &ka = keys[size_t(a)], &kb = keys[size_t(b)];
        if (ka.has_value() != kb.has_value()) return ka.has_value();
        if (ka && *ka != *kb) return *ka > *kb;
        return codes[size_t(a)] < codes[size_t(b)];
    });
    return order;
}

std::vector<int> CodeOrder(const std::vector<std::string>& codes) {
    std::vector<int> order = Positions(codes.size());
    // Plain string comparison, so the order follows byte values and case matters.
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return codes[size_t(a)] < codes[size_t(b)]; });
    return order;
}

std::vector<int> ClassOrder(const std::vector<std::string>& classes,
                            const std::vector<std::string>& issued) {
    std::vector<std::optional<double>> keys, ties;
    for (const std::string& c : classes) keys.push_back(KeyNumber(c));
    for (const std::string& i : issued) ties.push_back(KeyNumber(i));
    std::vector<int> order = Positions(classes.size());
    // Readable classes come first in ascending order, with ties broken by ascending issued value,
    // where an unreadable value counts as 0. Full ties keep input order through the stable sort.
    // For example, classes {"12", "3", ""} give {1, 0, 2}.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        const auto &ka = keys[size_t(a)], &kb = keys[size_t(b)];
        if (ka.has_value() != kb.has_value()) return ka.has_value();
        if (ka && *ka != *kb) return *ka < *kb;
        const double ta = ties[size_t(a)].value_or(0), tb = ties[size_t(b)].value_or(0);
        return ta < tb;
    });
    return order;
}

int WriteScanListOfCodes(const FileSystem& fs, const std::string& chtData,
                         const std::vector<std::string>& codes) {
    const std::string listPath = chtData + ChartListFileName(kScanListIndex);
    std::string names;
    try {
        names = ReadFileOrEmpty(fs, NameFilePath(chtData), kNameRecordLength);
    } catch (const VbError&) {
        // On a failed read, list Z is written empty before the error is passed on, so no earlier
        // scan list remains.
        WriteChartList(fs, listPath, {});
        throw;
    }
    const NameCodeMap first(names);
    std::vector<ChartListRecord> list;
    for (const std::string& text : codes) {
        const std::string code = RemoveBlanks(text);
        if (code.empty()) continue;
        const std::int32_t recNo = first.FirstRecordOf(code);
        // Codes without a name record (0) and blank codes are left out. The rest keep their input
        // order, padded to six characters, each with the record number FirstRecordOf gives.
        if (recNo == 0) continue;
        ChartListRecord e;
        e.NameRecNo = static_cast<std::int16_t>(recNo);
        e.Code = PadField(code, 6);
        list.push_back(std::move(e));
    }
    WriteChartList(fs, listPath, list);
    return static_cast<int>(list.size());
}

ClassTable ThreeCharacterClasses(const FileSystem& fs, const std::string& chtData) {
    ClassTable table;
    const std::string names = ReadFileOrEmpty(fs, NameFilePath(chtData), kNameRecordLength);
    // A trailing partial record is not read.
    for (size_t off = 0; off + kNameRecordLength <= names.size(); off += kNameRecordLength) {
        const std::string code =
            RemoveBlanks(std::string_view(names).substr(off + kNameCodeOffset, kNameCodeWidth));
        const std::string cls =
            RemoveBlanks(std::string_view(names).substr(off + kNameClassOffset, kNameClassWidth));
        // Only codes of exactly three characters with a non-blank class enter the table.
        if (code.size() == 3 && !cls.empty()) table.emplace_back(code, cls);
    }
    return table;
}

std::string ClassCellFor(const ClassTable& table, std::string_view code) {
    // Only the first three characters of the blank-stripped code are matched; for example, "ABC12"
    // looks up "ABC". The first entry found wins, and no match gives an empty cell.
    const std::string key = Left(RemoveBlanks(code), 3);
    for (const auto& [c, cls] : table)
        if (c == key) return FormatClassId(cls);
    return {};
}

int TransferToOtherDetails(const FileSystem& fs, const std::string& chtData,
                           const std::vector<TransferRow>& rows) {
    const std::string path = NameFilePath(chtData);
    std::string names = ReadFileOrEmpty(fs, path, kNameRecordLength);
    // Trailing bytes short of a whole record are dropped and are not written back.
    names.resize(names.size() / kNameRecordLength * kNameRecordLength);
    int changed = 0;
    for (const TransferRow& row : rows) {
        const std::string code = Trim(row.code);
        std::string text;
        for (char c : row.text)
            if (c != ',') text += c;
        // Commas are removed, then the text is trimmed and cut to 15 characters; a row whose code
        // or text ends up empty is skipped.
        text = Left(Trim(text), kNameDetailsWidth);
        if (code.empty() || text.empty()) continue;
        // Every record holding the code is updated and counted, so a code held twice adds 2.
        for (size_t off = 0; off < names.size(); off += kNameRecordLength) {
            if (Trim(std::string_view(names).substr(off + kNameCodeOffset, kNameCodeWidth)) != code)
                continue;
            names.replace(off + kNameDetailsOffset, kNameDetailsWidth,
                          PadField(text, kNameDetailsWidth));
            ++changed;
        }
    }
    // The file is rewritten only when at least one record changed.
    if (changed > 0) RewriteNameFileBytes(fs, path, names);
    return changed;
}

std::string TransferMessage(int changed) {
    // The singular wording is used only for exactly one record; 0 gives "0 records".
    if (changed == 1) return "The Other Details of 1 record of the Name file were updated.";
    return "The Other Details of " + std::to_string(changed) +
           " records of the Name file were updated.";
}

}  // namespace vorn
