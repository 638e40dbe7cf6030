// Saving a chart list from the list windows on a name file of 2,000
// securities: BM_SaveChartList writes a list of every code (each looked up
// in the name file read once) beside BM_RawReadAndWrite, which reads the name
// file and rewrites a list file of the same size through the same file layer.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "BenchMarket.h"
#include "common/Context.h"
#include "datafiles/ChartListEditing.h"
#include "datafiles/NameFile.h"

namespace {

using bench::BenchMarket;

// Only the name file counts here: two days of prices are enough.
const BenchMarket& Market() {
    static const BenchMarket market =
        bench::MakeBenchMarket("vorn-bench-lists", bench::MarketUse::Rewrite, bench::kSecurities, 2);
    return market;
}

struct ListContext {
    bench::NullBusy busy;
    vorn::Context ctx;
    explicit ListContext(const BenchMarket& m) {
        ctx.sys.fs = m.fs.get();
        ctx.sys.busy = &busy;
        ctx.shell.ChtData = "S:\\";
    }
};

void BM_SaveChartList(benchmark::State& state) {
    const BenchMarket& m = Market();
    ListContext lc(m);
    const std::vector<std::string> codes = vorn::NameFileCodes(lc.ctx);
    for (auto _ : state) vorn::SaveChartListCodes(lc.ctx, "SubListK.Dat", codes);
    state.counters["codes"] = static_cast<double>(codes.size());
}
BENCHMARK(BM_SaveChartList)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_RawReadAndWrite(benchmark::State& state) {
    const BenchMarket& m = Market();
    const std::string names = vorn::NameFilePath("S:\\");
    const std::string list(static_cast<std::size_t>(bench::kSecurities) * 8, ' ');
    for (auto _ : state) {
        benchmark::DoNotOptimize(m.fs->ReadAll(names));
        m.fs->WriteAllAtomic("S:\\SubListK.Dat", list);
    }
}
BENCHMARK(BM_RawReadAndWrite)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
