// The downloaded-data update on a large market (2,000 securities x 5,000
// trading days, a copy of its own under the temporary folder, since the
// update writes into it).
//
// Ratios that count:
//   BM_UpdateAppendDay / BM_BareAppend: a 2,000-line day later than the
//   stored data (check, merge, rename, no-trade pass) against opening each
//   price file, one 50-byte write and closing it (BM_UpdateAgainstBareAppend
//   runs the two turn about and gives their ratio);
//   BM_UpdateInsertDay / BM_ReadAndRewrite: a day inside the history (a
//   Saturday, stored nowhere) for 200 securities against reading each of
//   their files and rewriting it whole through the atomic, flushed rewrite.

#include <fcntl.h>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "BenchMarket.h"
#include "common/Context.h"
#include "datafiles/NameFile.h"
#include "datafiles/PriceFile.h"
#include "download/DayFile.h"
#include "download/UpdateRun.h"
#include "download/UpdateStatus.h"
#include "platform/Dates.h"
#include "platform/FileHandle.h"
#include "platform/FileSystem.h"
#include "platform/RecordFile.h"
#include "platform/Process.h"
#include "platform/Text.h"
#include "platform/UserStore.h"

namespace {

using bench::BenchMarket;

constexpr int kInsertLines = 200;

struct UpdateBench {
    BenchMarket market = bench::MakeBenchMarket("vorn-bench-update", bench::MarketUse::Rewrite);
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

// Opens each price file, writes one 50-byte record at its end and closes it.
bool BareAppend(const UpdateBench& b) {
    const char record[vorn::kPriceRecordLength] = {};
    bool ok = true;
    for (const auto& path : b.market.paths) {
        vorn::FileHandle f(::open(b.market.fs->Resolve(path).c_str(), O_WRONLY | O_APPEND));
        if (!f.IsOpen() || ::write(f.get(), record, sizeof record) != sizeof record) ok = false;
        f.Close();
    }
    return ok;
}

std::vector<std::uintmax_t> Lengths(const UpdateBench& b) {
    std::vector<std::uintmax_t> lengths;
    for (const auto& p : b.market.hostPaths) lengths.push_back(std::filesystem::file_size(p));
    return lengths;
}

void CutBack(const UpdateBench& b, const std::vector<std::uintmax_t>& lengths) {
    for (std::size_t i = 0; i < lengths.size(); ++i)
        std::filesystem::resize_file(b.market.hostPaths[i], lengths[i]);
}

// Opening each price file, one 50-byte write at its end, closing it; the
// files are cut back afterwards.
void BM_BareAppend(benchmark::State& state) {
    UpdateBench& b = Bench();
    const std::vector<std::uintmax_t> lengths = Lengths(b);
    for (auto _ : state)
        if (!BareAppend(b)) state.SkipWithError("append failed");
    CutBack(b, lengths);
    state.counters["lines"] = static_cast<double>(b.market.paths.size());
}
BENCHMARK(BM_BareAppend)->Unit(benchmark::kMillisecond)->UseRealTime();

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n == 0 ? 0 : n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// The two above taken turn about, each iteration one of each (their order
// alternating), so that a load on the machine weighs on both alike. The
// counters give the median times and the median of the iterations' ratios;
// the time reported is the two together.
void BM_UpdateAgainstBareAppend(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    UpdateBench& b = Bench();
    std::string day = b.LastStoredDay();
    std::vector<double> updates, bares, ratios;
    bool updateFirst = true;
    for (auto _ : state) {
        day = NextDay(day, 1);
        const std::string file = b.WriteDay(day, b.codes.size());
        double update = 0, bare = 0;
        auto timeUpdate = [&] {
            const auto t0 = Clock::now();
            b.Update(file);
            update = std::chrono::duration<double>(Clock::now() - t0).count();
            b.market.fs->Remove(file + "X");
        };
        auto timeBare = [&] {
            const std::vector<std::uintmax_t> lengths = Lengths(b);
            const auto t0 = Clock::now();
            if (!BareAppend(b)) state.SkipWithError("append failed");
            bare = std::chrono::duration<double>(Clock::now() - t0).count();
            CutBack(b, lengths);
        };
        if (updateFirst) {
            timeUpdate();
            timeBare();
        } else {
            timeBare();
            timeUpdate();
        }
        updateFirst = !updateFirst;
        updates.push_back(update);
        bares.push_back(bare);
        ratios.push_back(update / bare);
        state.SetIterationTime(update + bare);
    }
    state.counters["update_ms"] = Median(updates) * 1000;
    state.counters["bare_ms"] = Median(bares) * 1000;
    state.counters["ratio"] = Median(ratios);
}
BENCHMARK(BM_UpdateAgainstBareAppend)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(21);

// The update's list of the price files there (unsorted, into a set) against
// the sorted listing of the same folder.
void BM_ListPriceFiles(benchmark::State& state) {
    UpdateBench& b = Bench();
    for (auto _ : state) benchmark::DoNotOptimize(vorn::ListPriceFiles(*b.market.fs, "S:\\").size());
    state.counters["files"] = static_cast<double>(b.market.paths.size());
}
BENCHMARK(BM_ListPriceFiles)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ListFilesByName(benchmark::State& state) {
    UpdateBench& b = Bench();
    for (auto _ : state) benchmark::DoNotOptimize(b.market.fs->ListFiles("S:\\*.WDT").size());
    state.counters["files"] = static_cast<double>(b.market.paths.size());
}
BENCHMARK(BM_ListFilesByName)->Unit(benchmark::kMillisecond)->UseRealTime();

// Opening the first 200 price files for writing, as the merge does, and
// counting their records: by their names as spelt on disk (0), or spelt in
// lower case (1), when each is found by a listing of the folder.
void BM_OpenPriceFiles(benchmark::State& state) {
    UpdateBench& b = Bench();
    std::vector<std::string> paths(b.market.paths.begin(), b.market.paths.begin() + kInsertLines);
    if (state.range(0) == 1)
        for (auto& p : paths) p = "S:\\" + vorn::LCase(vorn::WinFileNameOf(p));
    std::int64_t records = 0;
    for (auto _ : state)
        for (const auto& path : paths)
            records += vorn::RecordFile(*b.market.fs, path, vorn::kPriceRecordLength,
                                        vorn::RecordFile::Mode::ReadWriteCreate)
                           .OpenedCount();
    benchmark::DoNotOptimize(records);
    state.counters["files"] = kInsertLines;
}
BENCHMARK(BM_OpenPriceFiles)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// Asking for 200 price files that are not there (new securities): each
// look-up lists the folder, so that a file made by anyone is seen.
void BM_LookUpMissingFiles(benchmark::State& state) {
    UpdateBench& b = Bench();
    int found = 0;
    for (auto _ : state)
        for (int i = 0; i < kInsertLines; ++i)
            found += b.market.fs->FileExists("S:\\NEW" + std::to_string(i) + ".WDT");
    if (found != 0) state.SkipWithError("a new file is there");
    state.counters["files"] = kInsertLines;
}
BENCHMARK(BM_LookUpMissingFiles)->Unit(benchmark::kMillisecond)->UseRealTime();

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
