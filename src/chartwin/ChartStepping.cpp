#include "chartwin/ChartStepping.h"

#include "common/Context.h"
#include "datafiles/ChartLists.h"
#include "datafiles/NameFile.h"
#include "datafiles/PriceFile.h"
#include "platform/Text.h"

namespace vorn {

namespace {

std::string_view CodeAt(std::string_view nameBytes, std::int32_t recNo) {
    return nameBytes.substr(static_cast<size_t>(recNo - 1) * kNameRecordLength + kNameCodeOffset,
                            kNameCodeWidth);
}

}  // namespace

std::string ListFilePath(const Context& ctx, std::int16_t listNo) {
    return ChartListPath(ctx, listNo - 2);
}

std::string ListTitleOf(const Context& ctx, std::int16_t listNo) {
    return listNo == kFullList ? std::string(kFullListTitle) : ChartListTitle(ctx, listNo - 2);
}

std::string UserLinesPath(const Context& ctx) {
    return ctx.shell.ChtData + "ChtLns.Tmp";
}

bool MatchesICFilter(std::string_view filter, std::string_view indClass) {
    const std::string f = Trim(filter);
    if (f.empty()) return false;
    const std::string c = Trim(indClass);
    if (f.back() == '0') return Left(c, 2) == Left(f, 2);
    return c == f;
}

std::int32_t ResolveListEntry(std::string_view nameBytes, const ChartListRecord& entry) {
    const std::int32_t count = static_cast<std::int32_t>(nameBytes.size() / kNameRecordLength);
    const std::string code = PadField(entry.Code, kNameCodeWidth);
    const std::int32_t n = entry.NameRecNo;
    if (n >= 1 && n <= count && CodeAt(nameBytes, n) == code) return n;
    for (std::int32_t i = 1; i <= count; ++i)
        if (CodeAt(nameBytes, i) == code) return i;
    return 0;
}

std::string ChartDataFile(std::string_view code) {
    const std::string fileName = PriceFileName(code);
    return fileName.empty() ? Trim(code) + ".WDT" : fileName;
}

}  // namespace vorn
