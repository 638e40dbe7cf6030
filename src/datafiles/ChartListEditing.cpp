/*
 * Moves chart list codes between the list files, the name file and the list windows, and keeps the
 * windows' column count and last shown list in the settings file. Loading a list and scanning the
 * name file both return trimmed codes sorted by ChartListCodeLess. Saving reads the name file
 * afresh and maps each code back to a name record number, so a save made after the name file
 * changed still writes current numbers. NameCount and ListCount in ctx.data are set as side
 * effects of these reads.
 */
#include "datafiles/ChartListEditing.h"

#include <algorithm>
#include <unordered_map>

#include "common/Context.h"
#include "datafiles/ChartLists.h"
#include "datafiles/NameFile.h"
#include "platform/Errors.h"
#include "platform/Numbers.h"
#include "platform/Text.h"
#include "settings/Settings.h"

namespace vorn {

namespace {

// Section of the settings file that holds both "Last" and "Columns".
constexpr const char* kSection = "SubLists";

// Only spaces are removed; tabs and other blanks stay part of the code.
std::string_view TrimView(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

// Returns a view into `bytes`, so the string must outlive every view taken from it; n counts
// records from 0.
std::string_view RecordCode(const std::string& bytes, std::size_t n) {
    return TrimView(
        std::string_view(bytes).substr(n * kNameRecordLength + kNameCodeOffset, kNameCodeWidth));
}

// The whole number nearest to a numeric text (halves to even); nothing for
// other text or a value beyond any list count.
std::optional<double> NearestWhole(const std::string& text) {
    // IsNumeric is checked first so that CDbl only gets numeric text; a VbError from the
    // conversion also gives nothing.
    if (!IsNumeric(text)) return std::nullopt;
    try {
        return RoundHalfEven(CDbl(text));
    } catch (const VbError&) {
        return std::nullopt;
    }
}

}  // namespace

// Example: "abc" and "ABD" compare as "ABC" < "ABD", so "abc" comes first; "abc" and "ABC" tie in
// upper case and the bytes decide, putting "ABC" first. Distinct texts never compare equal, so the
// sorted order is the same however the codes were added.
bool ChartListCodeLess(std::string_view a, std::string_view b) {
    const std::string ua = UCase(a), ub = UCase(b);
    if (ua != ub) return ua < ub;
    return a < b;
}

void SortChartListCodes(std::vector<std::string>& codes) {
    std::sort(codes.begin(), codes.end(),
              [](const std::string& a, const std::string& b) { return ChartListCodeLess(a, b); });
}

// Each stored code is trimmed and upper-cased on every call, so each lookup costs a pass over the
// whole list.
bool HoldsCodeNoCase(const std::vector<std::string>& codes, std::string_view code) {
    const std::string wanted = UCase(Trim(code));
    return std::any_of(codes.begin(), codes.end(),
                       [&](const std::string& c) { return UCase(Trim(c)) == wanted; });
}

std::vector<std::string> NameFileCodes(Context& ctx) {
    const std::string bytes =
        ReadFileOrEmpty(ctx.fs(), NameFilePath(ctx.shell.ChtData), kNameRecordLength);
    // Integer division leaves out a trailing part-record, so only whole records count.
    const std::int16_t count = CheckRecordCount(bytes.size() / kNameRecordLength);
    ctx.data.NameCount = count;
    std::vector<std::string> codes;
    codes.reserve(static_cast<std::size_t>(count));
    // Duplicate codes in the name file are kept, one per record.
    for (std::size_t n = 0; n < static_cast<std::size_t>(count); ++n)
        codes.emplace_back(RecordCode(bytes, n));
    SortChartListCodes(codes);
    return codes;
}

std::optional<std::vector<std::string>> LoadChartListCodes(Context& ctx,
                                                           const std::string& fileName) {
    const std::string path = ctx.shell.ChtData + Trim(fileName);
    // Creating the missing file first lets the read below open an existing, empty list wherever
    // the folder allows it.
    if (!ctx.fs().FileExists(path)) {
        try {
            ctx.fs().WriteAllAtomic(path, "");
        } catch (const VbError&) {
            // a folder that cannot take the file: the list is empty
        }
    }
    std::vector<ChartListRecord> entries;
    try {
        ReadChartList(ctx.fs(), path, entries);
    } catch (const VbError& e) {
        ctx.messages().MsgBox(ChartListRefusal(path, e) +
                                  ": it cannot be opened here and is left as it is.",
                              mb::OKOnly + mb::Exclamation, std::string("Chart Lists"));
        return std::nullopt;
    }
    // ListCount is set only after a successful read.
    ctx.data.ListCount = static_cast<std::int16_t>(entries.size());
    std::vector<std::string> codes;
    codes.reserve(entries.size());
    for (const ChartListRecord& e : entries) codes.push_back(Trim(e.Code));
    SortChartListCodes(codes);
    return codes;
}

void SaveChartListCodes(Context& ctx, const std::string& fileName,
                        const std::vector<std::string>& codes) {
    const std::string file = Trim(fileName);
    // A blank name would make the path the data folder itself, so nothing is written.
    if (file.empty()) return;
    BusyGuard busy(ctx.busy());

    const std::string bytes =
        ReadFileOrEmpty(ctx.fs(), NameFilePath(ctx.shell.ChtData), kNameRecordLength);
    const std::int16_t count = CheckRecordCount(bytes.size() / kNameRecordLength);
    ctx.data.NameCount = count;
    // Trimmed code -> number of the first record holding it.
    std::unordered_map<std::string_view, std::int16_t> first;
    first.reserve(static_cast<std::size_t>(count));
    for (std::size_t n = 0; n < static_cast<std::size_t>(count); ++n)
        first.try_emplace(RecordCode(bytes, n), static_cast<std::int16_t>(n + 1));

    std::vector<ChartListRecord> entries;
    entries.reserve(codes.size());
    // The order of `codes` is kept. Lookup is exact: " AAA" finds record 2 after trimming, but
    // "aaa" is dropped.
    for (const std::string& c : codes) {
        const std::string code = Trim(c);
        if (code.empty()) continue;
        const auto found = first.find(code);
        if (found == first.end()) continue;
        ChartListRecord r;
        r.NameRecNo = found->second;
        // The code is padded back to the field width that list records store.
        r.Code = PadField(code, kNameCodeWidth);
        entries.push_back(std::move(r));
    }
    WriteChartList(ctx.fs(), ctx.shell.ChtData + file, entries);
}

// Examples: "2.5" gives 2 (halves to even), "16" and "0.4" give 5, "abc" gives nothing; numeric
// text whose conversion fails also gives 5.
std::optional<int> StoredCodeColumns(const std::string& value) {
    if (!IsNumeric(value)) return std::nullopt;
    const auto n = NearestWhole(value);
    if (n && *n >= 1 && *n <= 15) return static_cast<int>(*n);
    return 5;
}

std::optional<int> TypedCodeColumns(const std::string& text) {
    if (!IsNumeric(text)) return std::nullopt;
    double v = 0;
    try {
        v = CDbl(text);
    } catch (const VbError&) {
        return std::nullopt;
    }
    // The range check runs on the typed value before rounding: "15.4" and "0" are rejected here,
    // while "0.4" and negative values pass but round below 1 and are rejected next; "1.5" gives 2.
    if (v == 0 || v > 15) return std::nullopt;
    const double n = RoundHalfEven(v);
    if (n < 1) return std::nullopt;
    return static_cast<int>(n);
}

int LastChartList(const Context& ctx, int count) {
    const auto n = NearestWhole(ReadIni(ctx, kSection, "Last"));
    // Example with count 11: "10" gives 10, "11" gives 0, "9.5" rounds to 10; a non-numeric value
    // gives 0.
    if (n && *n >= 0 && *n < count) return static_cast<int>(*n);
    return 0;
}

// The index is written as given; LastChartList checks its range when reading it back.
void SaveLastChartList(const Context& ctx, int index) {
    WriteIni(ctx, kSection, "Last", std::to_string(index));
}

std::string StoredCodeColumnsText(const Context& ctx) {
    return ReadIni(ctx, kSection, "Columns");
}

void SaveCodeColumns(const Context& ctx, int columns) {
    WriteIni(ctx, kSection, "Columns", std::to_string(columns));
}

}  // namespace vorn
