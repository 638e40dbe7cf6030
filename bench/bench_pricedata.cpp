// Rechecking an advance/decline series of 32,767 days (the most a price file
// holds): CheckTotals against a raw read plus an atomic rewrite of the same
// bytes through the same file layer. The ratio that counts is
// BM_CheckTotals / BM_RawReadRewrite. The sample market (8 securities of
// 32,767 days) is generated once under the temporary folder.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "common/Context.h"
#include "datafiles/ADTotals.h"
#include "datafiles/PriceFile.h"
#include "platform/FileSystem.h"
#include "sample/SampleMarket.h"

namespace {

constexpr int kDays = 32767;

class SilentMessages : public vorn::IMessages {
public:
    int MsgBox(const std::string&, int, const std::optional<std::string>&) override {
        return vorn::mb::OK;
    }
    std::string InputBox(const std::string&, const std::string&, const std::string& d) override {
        return d;
    }
    void Beep() override {}
};

class NoBusy : public vorn::IBusy {
public:
    void SetBusy(bool) override {}
    bool IsBusy() const override { return false; }
};

struct Bench {
    std::unique_ptr<vorn::FileSystem> fs;
    SilentMessages messages;
    NoBusy busy;
    vorn::Context ctx;
    std::string file;  // the series' file name
    std::string path;
};

Bench& Series() {
    static Bench b = [] {
        namespace fsys = std::filesystem;
        const fsys::path host =
            fsys::temp_directory_path() / ("vorn-bench-adseries-" + std::to_string(kDays));
        const fsys::path marker = host / "complete.txt";
        vorn::MountTable table;
        table.Add("S:\\", host);
        Bench m;
        m.fs = std::make_unique<vorn::FileSystem>(std::move(table));
        vorn::sample::SampleOptions o;
        o.securities = 8;
        o.days = kDays;
        if (!fsys::exists(marker)) {
            fsys::remove_all(host);
            fsys::create_directories(host);
            vorn::sample::WriteSampleMarket(*m.fs, "S:\\", o);
            std::ofstream(marker) << "complete\n";
        }
        m.ctx.sys.fs = m.fs.get();
        m.ctx.sys.messages = &m.messages;
        m.ctx.sys.busy = &m.busy;
        m.ctx.shell.ChtData = "S:\\";
        m.file = vorn::PriceFileName("XAD");
        m.path = "S:\\" + m.file;
        return m;
    }();
    return b;
}

void Finish(benchmark::State& state, const Bench& b) {
    const auto bytes = b.fs->FileLength(b.path);
    state.SetBytesProcessed(state.iterations() * bytes);
    state.counters["records"] = static_cast<double>(bytes / vorn::kPriceRecordLength);
}

void BM_CheckTotals(benchmark::State& state) {
    Bench& b = Series();
    for (auto _ : state) {
        auto total = vorn::CheckTotals(b.ctx, b.file, 1000);
        if (!total) state.SkipWithError("series not checked");
        benchmark::DoNotOptimize(total);
    }
    Finish(state, b);
}
BENCHMARK(BM_CheckTotals)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The floor: the same bytes read in one read and rewritten atomically.
void BM_RawReadRewrite(benchmark::State& state) {
    Bench& b = Series();
    for (auto _ : state) {
        std::string bytes = b.fs->ReadAll(b.path);
        b.fs->WriteAllAtomic(b.path, bytes);
        benchmark::DoNotOptimize(bytes.data());
    }
    Finish(state, b);
}
BENCHMARK(BM_RawReadRewrite)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
