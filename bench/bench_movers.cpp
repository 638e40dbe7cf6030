// The top movers pass on the sample market beside its floor, a raw read of
// the end of the same files:
//   BM_TopMovers    the statistics pass over every security (filter "ALL"),
//                   sorted, with the names of the listed rows looked up
//   BM_TailRead     opening each price file by its resolved path and reading
//                   its last 100 bytes
// The market folder is shared with the other read-only benchmarks' kind.

#include <benchmark/benchmark.h>
#include <fcntl.h>

#include <string>

#include "BenchMarket.h"
#include "common/Context.h"
#include "platform/FileHandle.h"
#include "scans/TopMovers.h"

namespace {

using bench::BenchMarket;
using bench::Finish;

const BenchMarket& Market() {
    static const BenchMarket market = bench::MakeBenchMarket("vorn-bench-movers", bench::MarketUse::Read);
    return market;
}

void BM_TailRead(benchmark::State& state) {
    const BenchMarket& m = Market();
    std::string bytes;
    for (auto _ : state) {
        for (const auto& path : m.hostPaths) {
            struct stat st {};
            vorn::FileHandle f = vorn::OpenFile(path, O_RDONLY, 0644, &st);
            vorn::ReadAt(f, std::max<std::int64_t>(0, st.st_size - 100), 100, bytes);
            benchmark::DoNotOptimize(bytes.data());
        }
    }
    state.counters["files"] = static_cast<double>(m.paths.size());
}
BENCHMARK(BM_TailRead)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_TopMovers(benchmark::State& state) {
    const BenchMarket& m = Market();
    bench::MarketContext mc(m);
    vorn::Context& ctx = mc.ctx;
    std::size_t movers = 0;
    for (auto _ : state) {
        vorn::MoverPass pass;
        vorn::RunMoverPass(ctx, vorn::StatsFilter::All, mc.taskBox, pass);
        const vorn::MoverTable table = vorn::LayOutMovers(pass, 20, vorn::NameFileNames(ctx));
        benchmark::DoNotOptimize(table.cells.data());
        movers = pass.movers.size();
    }
    state.counters["files"] = static_cast<double>(m.paths.size());
    state.counters["movers"] = static_cast<double>(movers);
}
BENCHMARK(BM_TopMovers)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
