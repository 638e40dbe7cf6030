// The whole-folder data tools on the sample market beside a raw read of the
// same files through the same file layer (one read per file into one buffer):
//   BM_CheckData / BM_RawRead                         the data check
//   BM_RemoveDate_NotHeld / BM_RawRead                removing a date no file holds
//   BM_RemoveDate_Held / BM_RawReadAndRewrite         removing a date (nearly) every
//                                                     file holds; each iteration
//                                                     removes another date
//   BM_DateExport_Recent / BM_RawRead                 exporting the closes of a recent date
// The tools run on their own copy of the market, since they change it.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "BenchMarket.h"
#include "common/Context.h"
#include "datafiles/CheckData.h"
#include "datafiles/PriceFile.h"
#include "pricedata/RemDate.h"
#include "pricedata/TextExports.h"

namespace {

using bench::BenchMarket;
using bench::Finish;

const BenchMarket& Market() {
    static const BenchMarket market = bench::MakeBenchMarket("vorn-bench-datatools", bench::MarketUse::Rewrite);
    return market;
}

class NullDataStat : public vorn::IDataStatView {
public:
    void SetStatus(const std::string&) override {}
    void SetProgressRange(int, int) override {}
    void SetProgress(int) override {}
    void AddLine(const std::string&) override { ++lines; }
    int LineCount() const override { return lines; }
    std::string Line(int) const override { return {}; }
    void SetTopIndex(int) override {}
    void CheckEnded(bool) override {}
    int lines = 0;
};
class NullRemDate : public vorn::IRemDateView {
public:
    void SetStatus(const std::string& t) override { status = t; }
    void FocusFolder() override {}
    void FocusDate() override {}
    void FocusClose() override {}
    std::string status;
};
class NullExport : public vorn::IExportView {
public:
    void SetFileLabel(const std::string&) override {}
    void ShowProgress(bool) override {}
    void SetProgressRange(int, int) override {}
    void SetProgress(int) override {}
};

struct Tools : bench::MarketContext {
    explicit Tools(const BenchMarket& m) : MarketContext(m) { ctx.shell.ChtMiscFolder = "S:\\"; }
};

// The trading days, from the index, which trades on every one.
std::vector<std::string> Days(const BenchMarket& m) {
    std::vector<std::string> days;
    for (const auto& r : vorn::ReadPriceFile(*m.fs, "S:\\XAO.WDT")) days.push_back(r.Date);
    return days;
}

// "d/m/yyyy" of a stored date.
std::string Typed(const std::string& ymd) {
    return ymd.substr(6, 2) + "/" + ymd.substr(4, 2) + "/" + ymd.substr(0, 4);
}

void BM_RawRead(benchmark::State& state) {
    const BenchMarket& m = Market();
    std::string bytes;
    for (auto _ : state) {
        for (const std::string& path : m.paths) {
            m.fs->ReadAllInto(path, bytes);
            benchmark::DoNotOptimize(bytes.data());
        }
    }
    Finish(state, m);
}
BENCHMARK(BM_RawRead)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_RawReadAndRewrite(benchmark::State& state) {
    const BenchMarket& m = Market();
    std::string bytes;
    for (auto _ : state) {
        // Inside one batch, flushed together at its end, as the date
        // removal rewrites its files.
        vorn::RewriteBatch batch(*m.fs);
        for (const std::string& path : m.paths) {
            m.fs->ReadAllInto(path, bytes);
            m.fs->WriteAllAtomic(path, bytes);
        }
        batch.Commit();
    }
    Finish(state, m);
}
BENCHMARK(BM_RawReadAndRewrite)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void BM_CheckData(benchmark::State& state) {
    const BenchMarket& m = Market();
    Tools t(m);
    t.ctx.data.NoVolumeDays = 60;
    int lines = 0;
    for (auto _ : state) {
        NullDataStat view;
        vorn::CheckData(t.ctx, view);
        lines = view.lines;
    }
    state.counters["lines"] = lines;
    Finish(state, m);
}
BENCHMARK(BM_CheckData)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_RemoveDate_NotHeld(benchmark::State& state) {
    const BenchMarket& m = Market();
    Tools t(m);
    for (auto _ : state) {
        NullRemDate view;
        vorn::RemoveDate(t.ctx, view, "S:\\", "1/1/1980", vorn::RemoveDateMode::All);
        if (view.status != "S:\\ COMPLETED ") state.SkipWithError(view.status.c_str());
    }
    Finish(state, m);
}
BENCHMARK(BM_RemoveDate_NotHeld)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_RemoveDate_Held(benchmark::State& state) {
    const BenchMarket& m = Market();
    Tools t(m);
    const std::vector<std::string> days = Days(m);
    std::size_t next = days.size() / 2;  // a date the shares of the market hold
    for (auto _ : state) {
        NullRemDate view;
        vorn::RemoveDate(t.ctx, view, "S:\\", Typed(days[next--]), vorn::RemoveDateMode::All);
        if (view.status != "S:\\ COMPLETED ") state.SkipWithError(view.status.c_str());
    }
    Finish(state, m);
}
BENCHMARK(BM_RemoveDate_Held)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void BM_DateExport_Recent(benchmark::State& state) {
    const BenchMarket& m = Market();
    Tools t(m);
    const std::vector<std::string> days = Days(m);
    const std::string target = days[days.size() - 3];
    for (auto _ : state) {
        NullExport view;
        if (vorn::MakeDateTextFile(t.ctx, view, false, target, true).empty())
            state.SkipWithError("no file written");
    }
    Finish(state, m);
}
BENCHMARK(BM_DateExport_Recent)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
