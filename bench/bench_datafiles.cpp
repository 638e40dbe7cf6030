// Reading every price file of a large market: the readers (one read per
// file, decoded into PriceRecords) against the raw read of the same bytes.
// The market (2,000 securities x 5,000 trading days, about 500 MB) is
// generated once under the temporary folder and reused by later runs.
//
// The ratio that counts is BM_ReadPriceFiles / BM_RawRead: the same file
// layer reading the same bytes, one read per file into one buffer, without
// decoding. BM_RawRead_NewBuffer takes a new buffer for every file;
// BM_RawRead_Posix (open, read, close on host paths resolved beforehand) is
// the floor below the file layer. BM_RewritePriceFiles states what flushing
// whole-file rewrites to the disk costs.

#include <fcntl.h>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "BenchMarket.h"
#include "datafiles/PriceFile.h"
#include "platform/FileHandle.h"
#include "platform/FileSystem.h"
#include "sample/SampleMarket.h"

namespace {

using bench::BenchMarket;
using bench::Finish;

// Every price file into records, one vector reused from file to file.
void BM_ReadPriceFiles(benchmark::State& state) {
    const BenchMarket& m = bench::SharedMarket();
    std::vector<vorn::PriceRecord> recs;
    for (auto _ : state) {
        std::int64_t total = 0;
        for (const std::string& path : m.paths) {
            vorn::ReadPriceFile(*m.fs, path, recs);
            total += static_cast<std::int64_t>(recs.size());
            benchmark::DoNotOptimize(recs.data());
        }
        if (total != m.records) state.SkipWithError("record count differs");
    }
    Finish(state, m);
}
BENCHMARK(BM_ReadPriceFiles)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same bytes through the same file layer into one buffer, not decoded.
void BM_RawRead(benchmark::State& state) {
    const BenchMarket& m = bench::SharedMarket();
    std::string bytes;
    for (auto _ : state) {
        std::int64_t total = 0;
        for (const std::string& path : m.paths) {
            m.fs->ReadAllInto(path, bytes);
            total += static_cast<std::int64_t>(bytes.size());
            benchmark::DoNotOptimize(bytes.data());
        }
        if (total != m.bytes) state.SkipWithError("byte count differs");
    }
    Finish(state, m);
}
BENCHMARK(BM_RawRead)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same with a new buffer for every file (FileSystem::ReadAll).
void BM_RawRead_NewBuffer(benchmark::State& state) {
    const BenchMarket& m = bench::SharedMarket();
    for (auto _ : state) {
        std::int64_t total = 0;
        for (const std::string& path : m.paths) {
            std::string bytes = m.fs->ReadAll(path);
            total += static_cast<std::int64_t>(bytes.size());
            benchmark::DoNotOptimize(bytes.data());
        }
        if (total != m.bytes) state.SkipWithError("byte count differs");
    }
    Finish(state, m);
}
BENCHMARK(BM_RawRead_NewBuffer)->Unit(benchmark::kMillisecond)->UseRealTime();

// The floor: one open, one read into a reused buffer and one close per file.
void BM_RawRead_Posix(benchmark::State& state) {
    const BenchMarket& m = bench::SharedMarket();
    std::vector<char> buffer(static_cast<std::size_t>(bench::kDays) * vorn::kPriceRecordLength + 1);
    for (auto _ : state) {
        std::int64_t total = 0;
        for (const auto& path : m.hostPaths) {
            int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
            if (fd < 0) {
                state.SkipWithError("open failed");
                return;
            }
            ssize_t n = ::read(fd, buffer.data(), buffer.size());
            ::close(fd);
            total += n;
            benchmark::DoNotOptimize(buffer.data());
        }
        if (total != m.bytes) state.SkipWithError("byte count differs");
    }
    Finish(state, m);
}
BENCHMARK(BM_RawRead_Posix)->Unit(benchmark::kMillisecond)->UseRealTime();

// Rewriting price files as a run over the market does (a date removed from
// every file): the first kRewriteFiles files of the market, rewritten whole
// into a folder of their own. The argument chooses how the rewrites reach
// the disk: 0 each one flushed (file before its rename, folder after), 1 all
// of them in one RewriteBatch (every file and the folder flushed once at the
// end), 2 never waited for (the former rewrite, which left the writing to
// the system).
constexpr int kRewriteFiles = 200;

void BM_RewritePriceFiles(benchmark::State& state) {
    namespace fsys = std::filesystem;
    const BenchMarket& m = bench::SharedMarket();
    const fsys::path host = fsys::temp_directory_path() / "vorn-bench-rewrite";
    fsys::create_directories(host);
    vorn::MountTable table;
    table.Add("R:\\", host);
    const vorn::FileSystem fs(table);
    std::vector<std::string> contents, paths;
    std::int64_t bytes = 0;
    for (int i = 0; i < kRewriteFiles && i < static_cast<int>(m.paths.size()); ++i) {
        contents.push_back(m.fs->ReadAll(m.paths[i]));
        paths.push_back("R:\\" + vorn::WinFileNameOf(m.paths[i]));
        bytes += static_cast<std::int64_t>(contents.back().size());
        fs.WriteAllAtomic(paths.back(), contents.back());
    }
    const auto mode = state.range(0);
    for (auto _ : state) {
        if (mode == 1) {
            vorn::RewriteBatch run(fs);
            for (size_t i = 0; i < paths.size(); ++i) fs.WriteAllAtomic(paths[i], contents[i]);
            run.Commit();
        } else {
            for (size_t i = 0; i < paths.size(); ++i) {
                if (mode == 0)
                    fs.WriteAllAtomic(paths[i], contents[i]);
                else
                    vorn::ReplaceFile(fs.Resolve(paths[i]), contents[i], false);
            }
        }
    }
    state.SetBytesProcessed(state.iterations() * bytes);
    state.counters["files"] = static_cast<double>(paths.size());
    state.counters["per_file"] = benchmark::Counter(
        static_cast<double>(state.iterations() * static_cast<std::int64_t>(paths.size())),
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_RewritePriceFiles)
    ->ArgName("flush")
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
