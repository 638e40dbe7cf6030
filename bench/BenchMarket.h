#pragma once
// The generated sample market the benchmarks read: 2,000 securities x 5,000
// trading days (about 500 MB), made once under the temporary folder in a
// folder of the given name and reused by later runs. The folder is mapped as
// drive "S:".

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "datafiles/Records.h"
#include "platform/FileSystem.h"
#include "sample/SampleMarket.h"

namespace bench {

constexpr int kSecurities = 2000;
constexpr int kDays = 5000;
constexpr std::uint64_t kSeed = 1;

struct BenchMarket {
    std::unique_ptr<vorn::FileSystem> fs;
    std::vector<std::string> paths;                // Windows form
    std::vector<std::filesystem::path> hostPaths;  // resolved once
    std::int64_t bytes = 0;
    std::int64_t records = 0;
};

// `prefix` names the folder: benchmarks that change the files use their own.
inline BenchMarket MakeBenchMarket(const std::string& prefix) {
    namespace fsys = std::filesystem;
    const fsys::path host =
        fsys::temp_directory_path() / (prefix + "-" + std::to_string(kSecurities) + "x" +
                                       std::to_string(kDays) + "-seed" + std::to_string(kSeed));
    const fsys::path marker = host / "complete.txt";
    BenchMarket m;
    vorn::MountTable table;
    table.Add("S:\\", host);
    m.fs = std::make_unique<vorn::FileSystem>(std::move(table));
    if (!fsys::exists(marker)) {
        fsys::remove_all(host);
        fsys::create_directories(host);
        vorn::sample::SampleOptions o;
        o.securities = kSecurities;
        o.days = kDays;
        o.seed = kSeed;
        vorn::sample::WriteSampleMarket(*m.fs, "S:\\", o);
        std::ofstream(marker) << "complete\n";
    }
    for (const std::string& name : m.fs->ListFiles("S:\\*.wdt")) {
        m.paths.push_back("S:\\" + name);
        m.hostPaths.push_back(m.fs->Resolve(m.paths.back()));
        m.bytes += m.fs->FileLength(m.paths.back());
    }
    m.records = m.bytes / vorn::kPriceRecordLength;
    return m;
}

inline void Finish(benchmark::State& state, const BenchMarket& m) {
    state.SetBytesProcessed(state.iterations() * m.bytes);
    state.counters["files"] = static_cast<double>(m.paths.size());
    state.counters["records"] = static_cast<double>(m.records);
}

}  // namespace bench
