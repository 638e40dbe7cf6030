/*
 * Maps the chosen list number to its chart-list file, title and entry count. It also tests
 * industry classes against the filter and reads the chart folder's name file into one byte string,
 * with its record count. From those bytes it decodes records, resolves chart-list entries to name
 * records and names a security's price file.
 */
#include "chartwin/ChartStepping.h"

#include "common/Context.h"
#include "datafiles/ChartLists.h"
#include "datafiles/NameFile.h"
#include "datafiles/PriceFile.h"
#include "datafiles/RecordIO.h"
#include "platform/Text.h"

namespace vorn {

std::string ListFilePath(const Context& ctx, std::int16_t listNo) {
    // List numbers 2 to 12 become chart lists 0 to 10 of ChartListPath.
    return ChartListPath(ctx, listNo - 2);
}

std::string ListTitleOf(const Context& ctx, std::int16_t listNo) {
    return listNo == kFullList ? std::string(kFullListTitle) : ChartListTitle(ctx, listNo - 2);
}

std::int32_t ListEntryCount(const Context& ctx) {
    return ctx.chartwin.ListNo == kFullList ? ctx.data.NameCount : ctx.data.ListCount;
}

std::string UserLinesPath(const Context& ctx) {
    return ctx.shell.ChtData + "ChtLns.Tmp";
}

bool MatchesICFilter(std::string_view filter, std::string_view indClass) {
    const std::string f = Trim(filter);
    if (f.empty()) return false;
    const std::string c = Trim(indClass);
    // Group filter: "120" passes "125" but not "135".
    if (f.back() == '0') return Left(c, 2) == Left(f, 2);
    return c == f;
}

void ReadChartNames(Context& ctx, std::string& bytes) {
    ReadFileOrEmptyInto(ctx.fs(), NameFilePath(ctx.shell.ChtData), kNameRecordLength, bytes);
    // The integer division drops a trailing partial record.
    ctx.data.NameCount =
        CheckRecordCount(static_cast<std::int64_t>(bytes.size() / kNameRecordLength));
}

void DecodeChartName(std::string_view nameBytes, std::int32_t recNo, NameRecord& rec) {
    // Precondition: 1 <= recNo <= the record count of the bytes; the offset is not checked here,
    // and record 1 starts at offset 0.
    DecodeNameRecord(nameBytes.data() + static_cast<size_t>(recNo - 1) * kNameRecordLength, rec);
    rec.Code = PadField(Trim(rec.Code), kNameCodeWidth);
}

std::int32_t ResolveListEntry(std::string_view nameBytes, const ChartListRecord& entry) {
    return NameRecordNumberOf(nameBytes, entry.NameRecNo, entry.Code);
}

std::string ChartDataFile(std::string_view code) {
    const std::string fileName = PriceFileName(code);
    // When PriceFileName gives an empty name, the trimmed code with ".WDT" is used.
    return fileName.empty() ? Trim(code) + ".WDT" : fileName;
}

}  // namespace vorn
