// The downloaded-data update on a large market (2,000 securities x 5,000
// trading days, a copy of its own under the temporary folder, since the
// update writes into it).
//
// Ratios that count:
//   BM_UpdateAppendDay / BM_BareAppend: a 2,000-line day later than the
//   stored data (check, merge, rename, no-trade pass) against opening each
//   price file, one 50-byte write and closing it;
//   BM_UpdateInsertDay / BM_ReadAndRewrite: a day inside the history (a
//   Saturday, stored nowhere) for 200 securities against reading each of
//   their files and rewriting it whole through the atomic, flushed rewrite.

#include <fcntl.h>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "BenchMarket.h"
#include "common/Context.h"
#include "datafiles/NameFile.h"
#include "datafiles/PriceFile.h"
#include "download/UpdateRun.h"
#include "download/UpdateStatus.h"
#include "platform/Dates.h"
#include "platform/FileHandle.h"
#include "platform/Process.h"
#include "platform/Text.h"
#include "platform/UserStore.h"

namespace {

using bench::BenchMarket;

constexpr int kInsertLines = 200;

struct UpdateBench {
    BenchMarket market = bench::MakeBenchMarket("vorn-bench-update");
    std::vector<std::string> codes;  // every code of the name file
    bench::MarketContext mc{market};
    vorn::Context& ctx = mc.ctx;
    vorn::NoUpdateStatus status;

    UpdateBench() {
        namespace fsys = std::filesystem;
        fsys::create_directories(market.fs->Resolve("S:\\") / "download");
        ctx.shell.System = "S:\\";
        ctx.shell.DLPath = "S:\\download\\";
        ctx.shell.DataService = 2;
        for (const auto& r : vorn::ReadNameFile(*market.fs, "S:\\Names.dat"))
            codes.push_back(vorn::Trim(r.Code));
    }

    // The latest stored day of any price file.
    std::string LastStoredDay() const {
        std::string last;
        vorn::PriceRecord r;
        for (const auto& path : market.paths) {
            const auto n = vorn::PriceRecordCount(*market.fs, path);
            if (n > 0 && vorn::ReadPriceRecord(*market.fs, path, n, r) && r.Date > last)
                last = r.Date;
        }
        return last;
    }

    // Writes a day file of these codes (not timed: the download program's work).
    std::string WriteDay(const std::string& ymd, std::size_t lines) {
        std::string day;
        for (std::size_t i = 0; i < lines && i < codes.size(); ++i)
            day += codes[i] + "," + ymd + ",1.5,1.6,1.4,1.55,10000,0\r\n";
        const std::string file = "S:\\download\\" + ymd + ".d";
        market.fs->WriteAllAtomic(file, day);
        return file;
    }

    // The update over a day file, as "Update 1 Day" runs it.
    void Update(const std::string& file) {
        vorn::UpdateTally tally;
        vorn::UpdateWholeMarket(ctx, status, vorn::UpdateRequest{file, "1/1/24", false}, tally,
                                2026);
    }
};

UpdateBench& Bench() {
    static UpdateBench b;
    return b;
}

std::string NextDay(const std::string& ymd, int days) {
    return vorn::YmdOf(vorn::DaySerialOf(ymd) + days);
}

void BM_UpdateAppendDay(benchmark::State& state) {
    UpdateBench& b = Bench();
    std::string day = b.LastStoredDay();
    for (auto _ : state) {
        state.PauseTiming();
        day = NextDay(day, 1);
        const std::string file = b.WriteDay(day, b.codes.size());
        state.ResumeTiming();
        b.Update(file);
        state.PauseTiming();
        b.market.fs->Remove(file + "X");
        state.ResumeTiming();
    }
    state.counters["lines"] = static_cast<double>(b.codes.size());
}
BENCHMARK(BM_UpdateAppendDay)->Unit(benchmark::kMillisecond)->UseRealTime();

// Opening each price file, one 50-byte write at its end, closing it; the
// files are cut back afterwards.
void BM_BareAppend(benchmark::State& state) {
    UpdateBench& b = Bench();
    const std::vector<std::string>& paths = b.market.paths;
    std::vector<std::int64_t> lengths;
    for (const auto& p : paths) lengths.push_back(b.market.fs->FileLength(p));
    const char record[vorn::kPriceRecordLength] = {};
    for (auto _ : state) {
        for (const auto& path : paths) {
            vorn::FileHandle f(::open(b.market.fs->Resolve(path).c_str(), O_WRONLY | O_APPEND));
            if (!f.IsOpen() || ::write(f.get(), record, sizeof record) != sizeof record)
                state.SkipWithError("append failed");
            f.Close();
        }
    }
    for (std::size_t i = 0; i < paths.size(); ++i)
        std::filesystem::resize_file(b.market.hostPaths[i], std::uintmax_t(lengths[i]));
    state.counters["lines"] = static_cast<double>(paths.size());
}
BENCHMARK(BM_BareAppend)->Unit(benchmark::kMillisecond)->UseRealTime();

// A Saturday inside the history stored in no file: every line is inserted.
void BM_UpdateInsertDay(benchmark::State& state) {
    UpdateBench& b = Bench();
    std::string day = NextDay(b.LastStoredDay(), -700);
    while (vorn::WeekdayOf(day) != 7) day = NextDay(day, -1);
    for (auto _ : state) {
        state.PauseTiming();
        day = NextDay(day, -7);
        const std::string file = b.WriteDay(day, kInsertLines);
        state.ResumeTiming();
        b.Update(file);
        state.PauseTiming();
        b.market.fs->Remove(file + "X");
        state.ResumeTiming();
    }
    state.counters["lines"] = kInsertLines;
}
BENCHMARK(BM_UpdateInsertDay)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

// Reading the same files and rewriting each whole through the atomic rewrite.
void BM_ReadAndRewrite(benchmark::State& state) {
    UpdateBench& b = Bench();
    std::string bytes;
    for (auto _ : state) {
        for (int i = 0; i < kInsertLines; ++i) {
            const std::string path = vorn::PriceFilePath("S:\\", b.codes[i]);
            b.market.fs->ReadAllInto(path, bytes);
            b.market.fs->WriteAllAtomic(path, bytes);
        }
    }
    state.counters["lines"] = kInsertLines;
}
BENCHMARK(BM_ReadAndRewrite)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

}  // namespace
