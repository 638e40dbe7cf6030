// Loading the bar series from a price file of 32,767 records (the most a
// price file holds) for each period, against two floors: a bare POSIX
// open/read/close of the same bytes into a fresh buffer (BM_PosixRead), and
// the read of the same file through the file layer (BM_RawRead). Each
// iteration opens the file, as a chart does.
//
// Compare BM_LoadPriceData/{Daily,Weekly,Monthly} with BM_PosixRead (the goal
// is 2 times at most) and BM_RawRead with BM_PosixRead (1.1 times at most).

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include "BenchMarket.h"
#include "chart/BarSeries.h"
#include "datafiles/Records.h"
#include "platform/Dates.h"
#include "platform/FileSystem.h"
#include "platform/RecordFile.h"

namespace {

constexpr int kRecords = 32767;

struct BenchFile {
    bench::RunFolder folder{"vorn-bench-chart"};
    std::filesystem::path root = folder.path();
    std::unique_ptr<vorn::FileSystem> fs;
    std::string path = "C:\\data\\BENCH.WDT";

    BenchFile() {
        std::filesystem::create_directories(root / "c" / "data");
        vorn::MountTable table;
        table.Add("C:\\", root / "c");
        fs = std::make_unique<vorn::FileSystem>(std::move(table));

        // Trading days from Monday 1 January 1900, a random-looking walk of
        // prices and volumes, an adjustment now and then, a day without a
        // trade now and then.
        std::string bytes(static_cast<size_t>(kRecords) * vorn::kPriceRecordLength, ' ');
        std::int32_t day = vorn::DaySerial(1900, 1, 1);
        float close = 5.0f;
        std::uint32_t seed = 12345;
        auto next = [&seed] {
            seed = seed * 1103515245u + 12345u;
            return (seed >> 8) & 0xffff;
        };
        for (int i = 0; i < kRecords; ++i) {
            std::string ymd = vorn::YmdOf(day);
            while (vorn::WeekdayOf(ymd) == 1 || vorn::WeekdayOf(ymd) == 7) ymd = vorn::YmdOf(++day);
            ++day;
            close = std::max(
                0.05f, close * (1.0f + (static_cast<float>(next()) / 65535.0f - 0.5f) * 0.04f));
            vorn::PriceRecord r;
            r.Date = ymd;
            const bool noTrade = next() % 97 == 0;
            r.Open = noTrade ? 0 : close * 0.99f;
            r.High = noTrade ? 0 : close * 1.02f;
            r.Low = noTrade ? 0 : close * 0.98f;
            r.Close = noTrade ? 0 : close;
            r.Volume = noTrade ? 0 : static_cast<std::int32_t>(next() * 100);
            r.AdjFactor = next() % 500 == 0 ? 0.5f : 0;
            vorn::EncodePriceRecord(
                r, bytes.data() + static_cast<size_t>(i) * vorn::kPriceRecordLength);
        }
        fs->WriteAllAtomic(path, bytes);
        // Read once before anything is timed.
        benchmark::DoNotOptimize(fs->ReadAll(path).size());
    }
};

const BenchFile& File() {
    static const BenchFile file;
    return file;
}

// The floor: the host path resolved once, then open, one read, close.
void BM_PosixRead(benchmark::State& state) {
    const BenchFile& f = File();
    const std::string host = f.fs->Resolve(f.path).string();
    const size_t size = static_cast<size_t>(kRecords) * vorn::kPriceRecordLength;
    for (auto _ : state) {
        const int fd = ::open(host.c_str(), O_RDONLY | O_CLOEXEC);
        std::unique_ptr<char[]> data(new char[size]);
        const ssize_t got = ::read(fd, data.get(), size);
        ::close(fd);
        if (got != static_cast<ssize_t>(size)) state.SkipWithError("short read");
        benchmark::DoNotOptimize(data.get());
    }
    state.SetBytesProcessed(state.iterations() * kRecords * vorn::kPriceRecordLength);
}

void BM_RawRead(benchmark::State& state) {
    const BenchFile& f = File();
    for (auto _ : state) {
        vorn::RecordFile rf(*f.fs, f.path, vorn::kPriceRecordLength,
                            vorn::RecordFile::Mode::ReadOnly);
        std::string data = rf.ReadRange(1, kRecords);
        benchmark::DoNotOptimize(data.data());
    }
    state.SetBytesProcessed(state.iterations() * kRecords * vorn::kPriceRecordLength);
}

void LoadPeriod(benchmark::State& state, vorn::Period period) {
    const BenchFile& f = File();
    const vorn::LoadRequest request{1, kRecords, period, 4, true};
    vorn::BarSeries series;
    vorn::PriceRecord last;
    for (auto _ : state) {
        vorn::RecordFile rf(*f.fs, f.path, vorn::kPriceRecordLength,
                            vorn::RecordFile::Mode::ReadOnly);
        vorn::LoadPriceData(request, rf, series, last);
        benchmark::DoNotOptimize(series.Bars.data());
    }
    state.SetBytesProcessed(state.iterations() * kRecords * vorn::kPriceRecordLength);
    state.counters["bars"] = series.BarCount + 1;
}

void BM_LoadPriceData_Daily(benchmark::State& state) {
    LoadPeriod(state, vorn::Period::Daily);
}
void BM_LoadPriceData_Weekly(benchmark::State& state) {
    LoadPeriod(state, vorn::Period::Weekly);
}
void BM_LoadPriceData_Monthly(benchmark::State& state) {
    LoadPeriod(state, vorn::Period::Monthly);
}

BENCHMARK(BM_PosixRead);
BENCHMARK(BM_RawRead);
BENCHMARK(BM_LoadPriceData_Daily);
BENCHMARK(BM_LoadPriceData_Weekly);
BENCHMARK(BM_LoadPriceData_Monthly);

}  // namespace
