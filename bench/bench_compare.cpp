// The relative-movement oscillators over a share of the sample market and its
// index, the compare file, of 2,500, 5,000 and 10,000 trading days: each call
// reads its files whole, pairs the records by date and computes the series,
// as the panels do before they draw. Compare BM_RmoSeries with
// BM_ReadBothFiles, the bare reading of the two files at the same size, and
// BM_RmxSeries and BM_ShowRmxSeries with BM_ReadIndexFile, the bare reading
// of the index alone (they take the share's bars from the chart): the ratio
// to its floor stays flat as the days double.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "BenchMarket.h"
#include "chart/BarSeries.h"
#include "datafiles/PriceFile.h"
#include "oscillators/CompareSeries.h"
#include "oscillators/OscRMO.h"
#include "oscillators/OscRMX.h"
#include "oscillators/ShowRMX.h"
#include "platform/FileSystem.h"
#include "sample/SampleMarket.h"

namespace {

// A small sample market of the given length, written once by the run in a
// folder of its own under the temporary folder; a full-length share and the
// index.
struct Files {
    std::unique_ptr<bench::RunFolder> folder;  // first: it goes after the file system
    std::unique_ptr<vorn::FileSystem> fs;
    std::string share, index;
};

const Files& FilesOf(int days) {
    static std::map<int, Files> made;
    auto it = made.find(days);
    if (it != made.end()) return it->second;
    Files f;
    f.folder = std::make_unique<bench::RunFolder>("vorn-bench-compare-" + std::to_string(days));
    vorn::MountTable table;
    table.Add("S:\\", f.folder->path());
    f.fs = std::make_unique<vorn::FileSystem>(std::move(table));
    vorn::sample::SampleOptions options;
    options.securities = 8;
    options.days = days;
    const auto market = vorn::sample::WriteSampleMarket(*f.fs, "S:\\", options);
    for (const auto& s : market.securities)
        if (s.recType == 4 && s.records == days && f.share.empty())
            f.share = "S:\\" + s.code + ".WDT";
    f.index = "S:\\" + market.indexCode + ".WDT";
    // Read once before anything is timed.
    for (const std::string* path : {&f.share, &f.index}) (void)f.fs->ReadAll(*path);
    return made.emplace(days, std::move(f)).first->second;
}

void BM_ReadBothFiles(benchmark::State& state) {
    const Files& f = FilesOf(static_cast<int>(state.range(0)));
    std::vector<vorn::PriceRecord> share, index;
    for (auto _ : state) {
        vorn::ReadPriceFile(*f.fs, f.index, index);
        vorn::ReadPriceFile(*f.fs, f.share, share);
        benchmark::DoNotOptimize(share.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// What the RMX panels read each time: the index file.
void BM_ReadIndexFile(benchmark::State& state) {
    const Files& f = FilesOf(static_cast<int>(state.range(0)));
    std::vector<vorn::PriceRecord> index;
    for (auto _ : state) {
        vorn::ReadPriceFile(*f.fs, f.index, index);
        benchmark::DoNotOptimize(index.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_RmoSeries(benchmark::State& state) {
    const Files& f = FilesOf(static_cast<int>(state.range(0)));
    std::vector<vorn::PriceRecord> share, index;
    std::vector<std::int32_t> pairs;
    vorn::RmoSeries series;
    for (auto _ : state) {
        vorn::ReadPriceFile(*f.fs, f.index, index);
        vorn::ReadPriceFile(*f.fs, f.share, share);
        vorn::PairByDate(share, index, pairs);
        vorn::RmoCompute(share, index, pairs, 30, series);
        benchmark::DoNotOptimize(series.Values.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The series of a chart of every day of the share (the wide picture's case)
// against the index, read and paired afresh each time.
template <class Compute>
void RunRmx(benchmark::State& state, Compute compute) {
    const Files& f = FilesOf(static_cast<int>(state.range(0)));
    std::vector<vorn::PriceRecord> share, index;
    vorn::ReadPriceFile(*f.fs, f.share, share);
    std::vector<vorn::Bar> bars;
    for (const auto& r : share)
        bars.push_back({std::string_view(r.Date), r.Open, r.High, r.Low, r.Close, r.Volume, 0});
    std::vector<std::int32_t> pairs;
    vorn::RmxSeries series;
    for (auto _ : state) {
        vorn::ReadPriceFile(*f.fs, f.index, index);
        vorn::PairByDate(bars, index, pairs);
        compute(bars, index, pairs, series);
        benchmark::DoNotOptimize(series.Values.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_RmxSeries(benchmark::State& state) {
    RunRmx(state, [](const auto& bars, const auto& index, const auto& pairs, auto& series) {
        vorn::RmxCompute(bars, index, pairs, 100, {121, 98}, series);
    });
}

// The multi-oscillator window's RMX panel over the same chart: its mean is
// summed afresh over the 100 slots at every bar: about twice BM_RmxSeries
// when measured, and as flat in the days.
void BM_ShowRmxSeries(benchmark::State& state) {
    RunRmx(state, [](const auto& bars, const auto& index, const auto& pairs, auto& series) {
        vorn::ShowRmxCompute(bars, index, pairs, 100, 960, 920, series);
    });
}

}  // namespace

BENCHMARK(BM_ReadBothFiles)->Arg(2500)->Arg(5000)->Arg(10000);
BENCHMARK(BM_ReadIndexFile)->Arg(2500)->Arg(5000)->Arg(10000);
BENCHMARK(BM_RmoSeries)->Arg(2500)->Arg(5000)->Arg(10000);
BENCHMARK(BM_RmxSeries)->Arg(2500)->Arg(5000)->Arg(10000);
BENCHMARK(BM_ShowRmxSeries)->Arg(2500)->Arg(5000)->Arg(10000);
