#pragma once
// The generated sample market the benchmarks read: 2,000 securities x 5,000
// trading days (about 500 MB), made by each run in a folder of its own under
// the temporary folder and removed when the run ends, so that runs at once
// neither share nor spoil each other's files. The folder is mapped as drive
// "S:".
//
// A market that a benchmark rewrites is settled before anything is timed:
// its writes are on the disk, so that the flushed rewrites timed do not wait
// behind the write-back of the market just made.

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include "common/Context.h"
#include "datafiles/Records.h"
#include "platform/FileSystem.h"
#include "platform/Host.h"
#include "platform/Messages.h"
#include "platform/Progress.h"
#include "platform/RecordFile.h"
#include "sample/SampleMarket.h"

namespace bench {

constexpr int kSecurities = 2000;
constexpr int kDays = 5000;
constexpr std::uint64_t kSeed = 1;

// A folder of this run's own under the temporary folder, "<prefix>-XXXXXX",
// removed with everything in it when the object goes.
class RunFolder {
public:
    explicit RunFolder(const std::string& prefix) {
        std::string pattern =
            (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("cannot make a folder " + pattern);
        path_ = pattern;
    }
    ~RunFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    RunFolder(const RunFolder&) = delete;
    RunFolder& operator=(const RunFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }

    // Waits until every write to the folder's file system is on the disk
    // (syncfs; sync where that fails): for a benchmark that times flushed
    // rewrites, after its set-up.
    void Settle() const {
        const int fd = ::open(path_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0 || ::syncfs(fd) != 0) ::sync();
        if (fd >= 0) ::close(fd);
    }

private:
    std::filesystem::path path_;
};

struct BenchMarket {
    std::unique_ptr<RunFolder> folder;  // first: it goes after the file system
    std::unique_ptr<vorn::FileSystem> fs;
    std::vector<std::string> paths;                // Windows form
    std::vector<std::filesystem::path> hostPaths;  // resolved once
    std::int64_t bytes = 0;
    std::int64_t records = 0;
};

// Reads every file once before anything is timed, so that a cold page cache
// does not weigh on whichever benchmark happens to run first.
inline void WarmUp(const vorn::FileSystem& fs, const std::vector<std::string>& paths) {
    std::string bytes;
    for (const std::string& path : paths) fs.ReadAllInto(path, bytes);
}

// What a benchmark does with the files of its market.
enum class MarketUse {
    Read,
    Rewrite,  // times writes that wait for the disk: the market is settled
};

// `prefix` names the folder. A benchmark that needs another size of market
// gives it.
inline BenchMarket MakeBenchMarket(const std::string& prefix, MarketUse use,
                                   int securities = kSecurities, int days = kDays) {
    BenchMarket m;
    m.folder = std::make_unique<RunFolder>(prefix + "-" + std::to_string(securities) + "x" +
                                           std::to_string(days));
    vorn::MountTable table;
    table.Add("S:\\", m.folder->path());
    m.fs = std::make_unique<vorn::FileSystem>(std::move(table));
    vorn::sample::SampleOptions o;
    o.securities = securities;
    o.days = days;
    o.seed = kSeed;
    vorn::sample::WriteSampleMarket(*m.fs, "S:\\", o);
    for (const std::string& name : m.fs->ListFiles("S:\\*.wdt")) {
        m.paths.push_back("S:\\" + name);
        m.hostPaths.push_back(m.fs->Resolve(m.paths.back()));
        m.bytes += m.fs->FileLength(m.paths.back());
    }
    m.records = m.bytes / vorn::kPriceRecordLength;
    WarmUp(*m.fs, m.paths);
    if (use == MarketUse::Rewrite) m.folder->Settle();
    return m;
}

// The sample market the reading benchmarks of one run share
// ("vorn-bench-market"), made on first use.
inline const BenchMarket& SharedMarket() {
    static const BenchMarket market = MakeBenchMarket("vorn-bench-market", MarketUse::Read);
    return market;
}

// Services that answer nothing, for procedures run without a screen.
class NullMessages : public vorn::IMessages {
public:
    int MsgBox(const std::string&, int, const std::optional<std::string>&) override {
        return vorn::mb::OK;
    }
    std::string InputBox(const std::string&, const std::string&, const std::string& d) override {
        return d;
    }
    void Beep() override {}
};
class NullHost : public vorn::IHost {
public:
    double ScreenWidthTwips() const override { return 9600; }
    double ScreenHeightTwips() const override { return 7200; }
    void DoEvents() override {}
    void ShowHelp(const std::string&, int) override {}
};
class NullTaskBox : public vorn::ITaskBox {
public:
    void Show(const std::string&) override {}
    void SetLabel(int, const std::string&) override {}
    void SetRange(int, int) override {}
    void SetValue(int) override {}
    void Close() override {}
    bool IsShown() const override { return false; }
};
class NullBusy : public vorn::IBusy {
public:
    void SetBusy(bool) override {}
    bool IsBusy() const override { return false; }
};

// A context on the market's folder ("S:\\" as the data folder) whose
// services answer nothing.
struct MarketContext {
    NullMessages messages;
    NullBusy busy;
    NullTaskBox taskBox;
    NullHost host;
    vorn::Context ctx;
    explicit MarketContext(const BenchMarket& m) {
        ctx.sys.fs = m.fs.get();
        ctx.sys.messages = &messages;
        ctx.sys.busy = &busy;
        ctx.sys.taskBox = &taskBox;
        ctx.sys.host = &host;
        ctx.shell.ChtData = "S:\\";
    }
};

// The floor of a scan: opens each price file and reads its last `wanted`
// records in one read through the file layer.
inline void ReadTails(const BenchMarket& m, std::int32_t wanted) {
    for (const std::string& path : m.paths) {
        const vorn::RecordFile f(*m.fs, path, vorn::kPriceRecordLength,
                                 vorn::RecordFile::Mode::ReadOnly);
        const std::int32_t count = f.Count();
        const std::int32_t first = std::max(1, count - wanted + 1);
        const std::string tail = f.ReadRange(first, count - first + 1);
        benchmark::DoNotOptimize(tail.data());
    }
}

inline void Finish(benchmark::State& state, const BenchMarket& m) {
    state.SetBytesProcessed(state.iterations() * m.bytes);
    state.counters["files"] = static_cast<double>(m.paths.size());
    state.counters["records"] = static_cast<double>(m.records);
}

}  // namespace bench
