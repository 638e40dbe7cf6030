// The maintenance list's hot paths on a whole market's day of bulletin
// items (four items per security of the sample market): the line steps,
// the list's reading and writing, and the ordering. The plain split of the
// bulletin into lines is the baseline the line steps are measured against.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "BenchMarket.h"
#include "adjust/AdjListRows.h"
#include "adjust/AdjustList.h"
#include "download/Bulletins.h"
#include "platform/FileSystem.h"
#include "platform/TextFile.h"

namespace {

using namespace vorn;

// Builds the bulletin once per run from a two-day sample market, so only its file names matter:
// four CRLF-ended lines for each price file (NL, DI, BI, DC), all dated 05MAR04. The market is a
// static too, so its folder stays until the run ends.
const std::string& DayBulletin() {
    static const std::string bytes = [] {
        static const bench::BenchMarket m =
            bench::MakeBenchMarket("vorn-bench-lists", bench::MarketUse::Read, bench::kSecurities, 2);
        std::string out;
        for (const std::string& path : m.paths) {
            std::string code = WinFileNameOf(path);
            // The code is the file name up to its first dot; a name without one is kept whole,
            // since find then returns npos.
            code = code.substr(0, code.find('.'));
            out += "NL," + code + ",ASX.STK,,N," + code +
                   " EXPLORATION LIMITED WARRANT MACQUARIE BANK,001\r\n";
            out += "DI," + code + ",SUM,,N,05MAR04,,,12.5\r\n";
            out += "BI," + code + ",ASX.STK,,N,05MAR04,1,4\r\n";
            out += "DC," + code + ",ASX.OPT,,N,05MAR04\r\n";
        }
        return out;
    }();
    return bytes;
}

// Items per iteration are 2,000 × 4 = 8,000, the four lines written for each security; the line
// lengths are summed only so that the split is not optimised away.
void BM_BulletinSplitOnly(benchmark::State& state) {
    const std::string& bytes = DayBulletin();
    for (auto _ : state) {
        std::size_t n = 0;
        for (const std::string& line : SplitLines(bytes)) n += line.size();
        benchmark::DoNotOptimize(n);
    }
    state.SetItemsProcessed(state.iterations() * bench::kSecurities * 4);
}
BENCHMARK(BM_BulletinSplitOnly)->Unit(benchmark::kMillisecond);

void BM_BulletinLineSteps(benchmark::State& state) {
    const std::string& bytes = DayBulletin();
    BulletinFilter f{"15SEP98", true, true, false, 2};
    for (auto _ : state) {
        std::string appended;
        for (const std::string& line : SplitLines(bytes)) {
            BulletinLine r = RewriteBulletinLine(line, f);
            // Only lines the filter keeps as Written are gathered, with their CRLF put back.
            if (r.fate == BulletinLineFate::Written) appended += r.text + "\r\n";
        }
        benchmark::DoNotOptimize(appended);
    }
    state.SetItemsProcessed(state.iterations() * bench::kSecurities * 4);
}
BENCHMARK(BM_BulletinLineSteps)->Unit(benchmark::kMillisecond);

void BM_AdjustListReadWrite(benchmark::State& state) {
    const std::string& bytes = DayBulletin();
    for (auto _ : state) {
        // The parse and the format are timed together, as one round trip of the whole bulletin.
        const std::string written = FormatAdjustList(ParseAdjustList(bytes));
        benchmark::DoNotOptimize(written);
    }
    state.SetItemsProcessed(state.iterations() * bench::kSecurities * 4);
}
BENCHMARK(BM_AdjustListReadWrite)->Unit(benchmark::kMillisecond);

void BM_SortAdjust(benchmark::State& state) {
    // Parsing is done once, before timing, so only the ordering is measured; items count the rows
    // actually parsed rather than a fixed 8,000.
    const std::vector<MaintenanceItem> rows = ParseAdjustList(DayBulletin());
    for (auto _ : state) benchmark::DoNotOptimize(SortAdjust(rows));
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(rows.size()));
}
BENCHMARK(BM_SortAdjust)->Unit(benchmark::kMillisecond);

}  // namespace
