// The security details on a whole market's download (one line a security of
// the sample market, 33 columns), each beside a plain pass over the same
// bytes or files:
//   BM_DetailsImportBuild / BM_DetailsLines   the import's three files
//   BM_DetailsTableRows                       every row of the table, shown
//   BM_DetailsLastCloses / BM_DetailsTailRead the yield command's last prices

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "BenchMarket.h"
#include "details/Fundamentals.h"
#include "details/SecurityDetails.h"
#include "download/SecurityDetailsImport.h"
#include "platform/FileSystem.h"
#include "platform/RecordFile.h"
#include "platform/TextFile.h"

namespace {

using bench::BenchMarket;

// The codes of the market's price files.
std::vector<std::string> Codes() {
    // Filled with one code per path of the shared market, in the order of its paths.
    std::vector<std::string> codes;
    for (const std::string& path : bench::SharedMarket().paths) {
        const std::string name = vorn::WinFileNameOf(path);
        // The code is the file name up to its first dot, so "XAO.WDT" gives "XAO"; a name with no
        // dot is kept whole, since find returns npos.
        codes.push_back(name.substr(0, name.find('.')));
    }
    return codes;
}

// A download of 33 columns, the codes in reverse order (the import sorts them).
const std::string& Download() {
    // Built once, on the first call; that first call falls inside the first timed iteration of
    // whichever benchmark runs first.
    static const std::string text = [] {
        std::string t = "SYMBOL";
        // SYMBOL and COLUMN2 to COLUMN33 make the 33 headings.
        for (int c = 2; c <= 33; ++c) t += ",COLUMN" + std::to_string(c);
        t += "\r\n";
        const std::vector<std::string> codes = Codes();
        for (auto it = codes.rbegin(); it != codes.rend(); ++it) {
            // Each row has 33 fields, matching the headings, and the same values for every
            // security except the code and its name.
            t += *it + "," + *it + " LIMITED,ORD,AU0000001,19900101,19900102,0,0,0,1234567890,0,0,"
                               "3.86,0.12,0.12,6,20040315,I,20040301,100,0.12,0,0,0.12,0.12,"
                               "50000,123456,20041231,Y,Y,N,Y,12345\r\n";
        }
        return t;
    }();
    return text;
}

void BM_DetailsLines(benchmark::State& state) {
    std::size_t n = 0;
    // The count includes the heading line.
    for (auto _ : state) n = vorn::SplitLines(Download()).size();
    state.counters["lines"] = static_cast<double>(n);
}
BENCHMARK(BM_DetailsLines)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_DetailsImportBuild(benchmark::State& state) {
    int n = 0;
    for (auto _ : state) n = vorn::BuildSecurityDetailsFiles(Download()).records;
    state.counters["records"] = n;
}
BENCHMARK(BM_DetailsImportBuild)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_DetailsTableRows(benchmark::State& state) {
    // Built once, outside the timing, so the loop times only decoding and row texts.
    const std::string vnx = vorn::BuildSecurityDetailsFiles(Download()).details;
    // Integer division: a trailing partial record would not be counted.
    const std::size_t count = vnx.size() / vorn::kDetailsRecordLength;
    for (auto _ : state) {
        for (std::size_t r = 0; r < count; ++r) {
            // Each record is a string_view slice of the built bytes, so no record is copied before
            // decoding.
            const auto rec = vorn::DecodeDetailsRecord(
                std::string_view(vnx).substr(r * vorn::kDetailsRecordLength,
                                             vorn::kDetailsRecordLength));
            benchmark::DoNotOptimize(vorn::DetailsRowTexts(rec, 33).data());
        }
    }
    state.counters["rows"] = static_cast<double>(count);
}
BENCHMARK(BM_DetailsTableRows)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_DetailsTailRead(benchmark::State& state) {
    const BenchMarket& m = bench::SharedMarket();
    for (auto _ : state) {
        for (const std::string& path : m.paths) {
            // One RecordFile a price file, read-only, with the price record length, opened and
            // closed inside the timed loop as LastCloseOf's per-code work is.
            const vorn::RecordFile f(*m.fs, path, vorn::kPriceRecordLength,
                                     vorn::RecordFile::Mode::ReadOnly);
            // One read per file, with the file's record count as the argument.
            benchmark::DoNotOptimize(f.Read(f.Count()).data());
        }
    }
}
BENCHMARK(BM_DetailsTailRead)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_DetailsLastCloses(benchmark::State& state) {
    const BenchMarket& m = bench::SharedMarket();
    const std::vector<std::string> codes = Codes();
    for (auto _ : state)
        for (const std::string& code : codes)
            benchmark::DoNotOptimize(vorn::LastCloseOf(*m.fs, "S:\\", code));
}
BENCHMARK(BM_DetailsLastCloses)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
