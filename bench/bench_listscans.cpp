// The volume and parabolic scans on the sample market, each beside a read of
// the same files' tails through the same file layer (the records each scan
// takes from a file: the average's days and the last day for the volume
// scan, the stop-and-reverse seed for the parabolic scan):
//   BM_VolumeScan / BM_TailRead/26
//   BM_ParabolicScan / BM_TailRead/101

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

#include "BenchMarket.h"
#include "common/Context.h"
#include "datafiles/Records.h"
#include "platform/RecordFile.h"
#include "scans/ParabolicScan.h"
#include "scans/VolumeScan.h"

namespace {

using bench::BenchMarket;
using bench::Finish;

// Opens each price file and reads its last `range(0)` records in one read.
void BM_TailRead(benchmark::State& state) {
    const BenchMarket& m = bench::SharedMarket();
    for (auto _ : state) bench::ReadTails(m, static_cast<std::int32_t>(state.range(0)));
    Finish(state, m);
}
BENCHMARK(BM_TailRead)->Arg(26)->Arg(101)->Unit(benchmark::kMillisecond)->UseRealTime();

// Volume up 50 % on its 25-day average, or a close moved 5 % either way.
void BM_VolumeScan(benchmark::State& state) {
    const BenchMarket& m = bench::SharedMarket();
    bench::MarketContext s(m);
    vorn::Scan2Selections sel;
    sel.volume = true;
    sel.volumePct = "50";
    sel.avgDays = "25";
    sel.change = true;
    sel.changePct = "5";
    const vorn::Scan2Check check = vorn::CheckScan2Selections(sel);
    std::size_t hits = 0;
    for (auto _ : state) hits = vorn::RunVolumeScan(s.ctx, check.criteria).lines.size();
    state.counters["hits"] = static_cast<double>(hits);
    Finish(state, m);
}
BENCHMARK(BM_VolumeScan)->Unit(benchmark::kMillisecond)->UseRealTime();

// Breaks either way.
void BM_ParabolicScan(benchmark::State& state) {
    const BenchMarket& m = bench::SharedMarket();
    bench::MarketContext s(m);
    vorn::Scan3Selections sel;
    sel.up = sel.down = true;
    const vorn::Scan3Check check = vorn::CheckScan3Selections(sel);
    std::size_t hits = 0;
    for (auto _ : state) hits = vorn::RunParabolicScan(s.ctx, check.criteria).lines.size();
    state.counters["hits"] = static_cast<double>(hits);
    Finish(state, m);
}
BENCHMARK(BM_ParabolicScan)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
