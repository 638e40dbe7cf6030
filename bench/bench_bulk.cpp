// MAKE ADJUSTMENTS on a large market (2,000 securities x 5,000 trading days,
// a copy of its own under the temporary folder, since the run writes into
// it): 200 rows, bonus issues and dividends, each on its own security, beside
// the floor any such run stands on, a raw read and an atomic, flushed rewrite
// of the same 200 price files.
//
// Ratio that counts: BM_BulkRun200 / BM_ReadAndRewrite200, within 2.

#include <benchmark/benchmark.h>

#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "BenchMarket.h"
#include "adjust/AdjListRows.h"
#include "adjust/BulkRun.h"
#include "common/Context.h"
#include "datafiles/RecordIO.h"
#include "platform/Dates.h"
#include "platform/Text.h"

namespace {

using bench::BenchMarket;

constexpr int kRows = 200;

struct BulkBench {
    BenchMarket market = bench::MakeBenchMarket("vorn-bench-bulk", bench::MarketUse::Rewrite);
    std::vector<std::size_t> chosen;     // indices into market.paths
    std::vector<std::string> originals;  // their bytes before any run
    std::string list;                    // "Adjust.Lst" of the 200 rows
    bench::MarketContext mc{market};
    vorn::Context& ctx = mc.ctx;

    BulkBench() {
        ctx.shell.System = "S:\\";
        ctx.shell.ChtMiscFolder = "S:\\misc\\";
        // The notes folder exists, as in every program folder: a missing one
        // would have each row look for it, regardless of case, in a listing
        // of the 2,000 price files around it.
        market.fs->MakeFolder("S:\\misc");
        ctx.shell.DataService = 1;
        const std::size_t step = market.paths.size() / kRows;
        for (std::size_t i = 0; chosen.size() < kRows && i < market.paths.size(); i += step) {
            std::string bytes = vorn::ReadFileOrEmpty(*market.fs, market.paths[i], vorn::kPriceRecordLength);
            const std::size_t count = bytes.size() / vorn::kPriceRecordLength;
            if (count < 300) continue;  // warrants and short histories
            // An event 100 trading days before the end.
            const std::string ymd = bytes.substr((count - 100) * vorn::kPriceRecordLength, 8);
            const std::string date = ymd.substr(6, 2) +
                                     vorn::UCase(vorn::MonthAbbrev(std::stoi(ymd.substr(4, 2)))) +
                                     ymd.substr(2, 2);
            const std::string code = vorn::WinFileNameOf(market.paths[i]).substr(
                0, vorn::WinFileNameOf(market.paths[i]).size() - 4);
            // A dividend of 5 cents where the event record closes above 1.
            float close;
            std::memcpy(&close,
                        bytes.data() + (count - 101) * vorn::kPriceRecordLength + vorn::pricefield::Close,
                        sizeof close);
            const bool dividend = chosen.size() % 2 == 1 && close > 1;
            list += dividend ? "DI," + code + ",SUM,,Y," + date + ",,,5,\r\n"
                             : "BI," + code + ",SUM,,Y," + date + ",1,4,,\r\n";
            chosen.push_back(i);
            originals.push_back(std::move(bytes));
        }
    }

    // Puts the chosen files and the list back as they were (not timed).
    void Restore() {
        for (std::size_t k = 0; k < chosen.size(); ++k)
            std::ofstream(market.hostPaths[chosen[k]], std::ios::binary | std::ios::trunc)
                << originals[k];
        std::ofstream(market.fs->Resolve("S:\\Adjust.Lst"), std::ios::binary | std::ios::trunc) << list;
    }
};

BulkBench& Bench() {
    static BulkBench b;
    return b;
}

void BM_BulkRun200(benchmark::State& state) {
    BulkBench& b = Bench();
    int applied = 0;
    for (auto _ : state) {
        state.PauseTiming();
        b.Restore();
        state.ResumeTiming();
        vorn::AdjListFile file(vorn::AdjustListPath("S:\\"));
        std::vector<vorn::MaintenanceItem> rows = vorn::RowsToShow(file.Load(*b.market.fs));
        const vorn::BulkRunResult r = vorn::MakeAdjustments(b.ctx, file, rows, [](const std::string&) {});
        applied = r.applied;
    }
    state.counters["rows"] = static_cast<double>(b.chosen.size());
    state.counters["applied"] = applied;
}
BENCHMARK(BM_BulkRun200)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ReadAndRewrite200(benchmark::State& state) {
    BulkBench& b = Bench();
    for (auto _ : state) {
        state.PauseTiming();
        b.Restore();
        state.ResumeTiming();
        for (std::size_t i : b.chosen) {
            std::string bytes =
                vorn::ReadFileOrEmpty(*b.market.fs, b.market.paths[i], vorn::kPriceRecordLength);
            b.market.fs->WriteAllAtomic(b.market.paths[i], bytes);
        }
    }
    state.counters["rows"] = static_cast<double>(b.chosen.size());
}
BENCHMARK(BM_ReadAndRewrite200)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
