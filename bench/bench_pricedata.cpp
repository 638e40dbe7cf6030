// Rechecking an advance/decline series of 32,767 days (the most a price file
// holds): CheckTotals against a raw read plus an atomic rewrite of the same
// bytes through the same file layer. The ratio that counts is
// BM_CheckTotals / BM_RawReadRewrite. The sample market is 8 securities of
// 32,767 days; its series is "XAD".

#include <benchmark/benchmark.h>

#include <string>

#include "BenchMarket.h"
#include "common/Context.h"
#include "datafiles/ADTotals.h"
#include "datafiles/PriceFile.h"

namespace {

struct Series {
    bench::BenchMarket market;
    bench::NullMessages messages;
    bench::NullBusy busy;
    vorn::Context ctx;
    std::string file = vorn::PriceFileName("XAD");
    std::string path = "S:\\" + file;
};

Series& TheSeries() {
    static Series s;
    static const bool wired = [] {
        s.market = bench::MakeBenchMarket("vorn-bench-adseries", bench::MarketUse::Rewrite, 8, 32767);
        s.ctx.sys.fs = s.market.fs.get();
        s.ctx.sys.messages = &s.messages;
        s.ctx.sys.busy = &s.busy;
        s.ctx.shell.ChtData = "S:\\";
        return true;
    }();
    (void)wired;
    return s;
}

void Finish(benchmark::State& state, const Series& s) {
    const auto bytes = s.market.fs->FileLength(s.path);
    state.SetBytesProcessed(state.iterations() * bytes);
    state.counters["records"] = static_cast<double>(bytes / vorn::kPriceRecordLength);
}

void BM_CheckTotals(benchmark::State& state) {
    Series& s = TheSeries();
    for (auto _ : state) {
        auto total = vorn::CheckTotals(s.ctx, s.file, 1000);
        if (!total) state.SkipWithError("series not checked");
        benchmark::DoNotOptimize(total);
    }
    Finish(state, s);
}
BENCHMARK(BM_CheckTotals)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The floor: the same bytes read in one read and rewritten atomically.
void BM_RawReadRewrite(benchmark::State& state) {
    Series& s = TheSeries();
    for (auto _ : state) {
        std::string bytes = s.market.fs->ReadAll(s.path);
        s.market.fs->WriteAllAtomic(s.path, bytes);
        benchmark::DoNotOptimize(bytes.data());
    }
    Finish(state, s);
}
BENCHMARK(BM_RawReadRewrite)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
