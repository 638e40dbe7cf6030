// A downloaded bulletin's bytes through the line steps under fuzzed options,
// and the same bytes as the maintenance list "Adjust.Lst" through its reader,
// its writer and the ordering. A written bulletin line keeps its commas and
// names only codes that can name a file; the list read back from what was
// written is the list written, byte for byte.

#include <algorithm>
#include <cstdlib>
#include <string>

#include "FuzzSupport.h"
#include "adjust/AdjListRows.h"
#include "adjust/AdjustList.h"
#include "download/Bulletins.h"
#include "platform/Text.h"
#include "platform/TextFile.h"

using namespace vorn;

namespace {

std::string Field(const std::string& line, int k) {
    const std::vector<std::string> f = Split(line, ',');
    return k <= static_cast<int>(f.size()) ? f[static_cast<size_t>(k - 1)] : std::string();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    BulletinFilter filter;
    filter.stem = in.ConsumeBytesAsString(7);
    filter.listOptions = in.ConsumeBool();
    filter.noWarrants = in.ConsumeBool();
    filter.noShortNames = in.ConsumeBool();
    filter.divs = in.ConsumeIntegralInRange(0, 5);
    const std::string bytes = in.ConsumeRemainingBytesAsString();

    for (const std::string& line : SplitLines(bytes)) {
        const BulletinLine r = RewriteBulletinLine(line, filter);
        if (r.fate != BulletinLineFate::Written) continue;
        // The market tag may carry the stem's commas; the rest never changes its fields.
        const auto commas = [](const std::string& s) { return std::count(s.begin(), s.end(), ','); };
        if (commas(r.text) != commas(line) + commas(Trim(filter.stem)) &&
            commas(r.text) != commas(line))
            std::abort();
        const std::string code = Field(r.text, 2);
        if (!Trim(code).empty() && !IsSafeCode(code)) std::abort();
    }

    auto& scratch = fuzz::ScratchFolder::Get();
    const std::string path = scratch.Write("Adjust.Lst", bytes);
    fuzz::Expect([&] {
        const auto rows = ReadAdjustList(scratch.fs(), path);
        if (!rows) std::abort();
        WriteAdjustList(scratch.fs(), path, *rows);
        const std::string once = scratch.fs().ReadAll(path);
        const auto again = ReadAdjustList(scratch.fs(), path);
        if (!again || *again != *rows) std::abort();
        WriteAdjustList(scratch.fs(), path, *again);
        if (scratch.fs().ReadAll(path) != once) std::abort();
        const auto sorted = SortAdjust(RowsToShow(rows));
        if (sorted.size() > std::max<size_t>(rows->size(), 1)) std::abort();
    });
    return 0;
}
