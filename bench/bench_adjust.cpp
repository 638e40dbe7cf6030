// Adjusting a price history for a capital change, beside the raw read and
// atomic rewrite of the same bytes (the floor any adjustment stands on), on
// one security of 5,000 and one of 32,767 days.
#include "BenchMarket.h"

#include "adjust/PriceAdjust.h"
#include "datafiles/RecordIO.h"

namespace {

const bench::BenchMarket& Market(int days) {
    // The smallest sample market; one security of it is adjusted.
    static const bench::BenchMarket m5000 = bench::MakeBenchMarket("bench-adjust", bench::MarketUse::Rewrite, 8, 5000);
    static const bench::BenchMarket m32767 = bench::MakeBenchMarket("bench-adjust", bench::MarketUse::Rewrite, 8, 32767);
    return days == 5000 ? m5000 : m32767;
}

// The whole history up to the last record, by a factor of 1 (the prices stay,
// each rounded to 4 decimals again), so that every run does the same work.
void BM_AdjustPrices(benchmark::State& state) {
    const bench::BenchMarket& m = Market(static_cast<int>(state.range(0)));
    const std::string& path = m.paths.front();
    const auto last =
        static_cast<std::int32_t>(m.fs->FileLength(path) / vorn::kPriceRecordLength);
    for (auto _ : state) {
        auto outcome = vorn::AdjustPriceFile(*m.fs, path, {last, 1.0f, "bench"});
        benchmark::DoNotOptimize(outcome);
    }
    state.counters["records"] = last;
}
BENCHMARK(BM_AdjustPrices)->Arg(5000)->Arg(32767)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_RawReadAndRewrite(benchmark::State& state) {
    const bench::BenchMarket& m = Market(static_cast<int>(state.range(0)));
    const std::string& path = m.paths.front();
    for (auto _ : state) {
        std::string bytes = vorn::ReadFileOrEmpty(*m.fs, path, vorn::kPriceRecordLength);
        m.fs->WriteAllAtomic(path, bytes);
    }
    state.counters["records"] = static_cast<double>(m.fs->FileLength(path) / vorn::kPriceRecordLength);
}
BENCHMARK(BM_RawReadAndRewrite)->Arg(5000)->Arg(32767)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
