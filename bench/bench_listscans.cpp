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
using bench::NullBusy;
using bench::NullHost;
using bench::NullMessages;
using bench::NullTaskBox;

const BenchMarket& Market() {
    static const BenchMarket market = bench::MakeBenchMarket("vorn-bench-market");
    return market;
}

struct Scan {
    NullMessages messages;
    NullBusy busy;
    NullTaskBox taskBox;
    NullHost host;
    vorn::Context ctx;
    explicit Scan(const BenchMarket& m) {
        ctx.sys.fs = m.fs.get();
        ctx.sys.messages = &messages;
        ctx.sys.busy = &busy;
        ctx.sys.taskBox = &taskBox;
        ctx.sys.host = &host;
        ctx.shell.ChtData = "S:\\";
    }
};

// Opens each price file and reads its last `range(0)` records in one read.
void BM_TailRead(benchmark::State& state) {
    const BenchMarket& m = Market();
    const auto wanted = static_cast<std::int32_t>(state.range(0));
    for (auto _ : state) {
        for (const std::string& path : m.paths) {
            const vorn::RecordFile f(*m.fs, path, vorn::kPriceRecordLength,
                                     vorn::RecordFile::Mode::ReadOnly);
            const std::int32_t count = f.Count();
            const std::int32_t first = std::max(1, count - wanted + 1);
            const std::string tail = f.ReadRange(first, count - first + 1);
            benchmark::DoNotOptimize(tail.data());
        }
    }
    Finish(state, m);
}
BENCHMARK(BM_TailRead)->Arg(26)->Arg(101)->Unit(benchmark::kMillisecond)->UseRealTime();

// Volume up 50 % on its 25-day average, or a close moved 5 % either way.
void BM_VolumeScan(benchmark::State& state) {
    const BenchMarket& m = Market();
    Scan s(m);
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
    const BenchMarket& m = Market();
    Scan s(m);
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
