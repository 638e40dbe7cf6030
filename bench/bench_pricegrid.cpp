// The price data grid's texts: one security of 5,000 trading days (the
// sample market's longest price file) turned into the grid's cell texts, as
// loading does, and the texts turned back into records, as saving does; and
// the date order of a sort, of the file as it is (in order, one row moved) and
// of the file reversed.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "BenchMarket.h"
#include "datafiles/PriceFile.h"
#include "platform/FileSystem.h"
#include "pricedata/PriceGrid.h"
#include "pricedata/PriceRows.h"
#include "sample/SampleMarket.h"

namespace {

constexpr int kDays = 5000;

struct Rows : vorn::IPriceRows {
    std::vector<vorn::PriceRow> rows;
    int RowCount() const override { return static_cast<int>(rows.size()); }
    void ReadRow(int row, vorn::PriceRow& out) const override {
        out = rows[static_cast<size_t>(row - 1)];
    }
};

// The records of the largest price file of a small sample market of 5,000 days.
const std::vector<vorn::PriceRecord>& Records() {
    static const std::vector<vorn::PriceRecord> recs = [] {
        const bench::RunFolder folder("vorn-bench-pricedata");
        vorn::MountTable table;
        table.Add("S:\\", folder.path());
        vorn::FileSystem fs(std::move(table));
        vorn::sample::SampleOptions o;
        o.securities = 8;
        o.days = kDays;
        const vorn::sample::SampleMarket m = vorn::sample::WriteSampleMarket(fs, "S:\\", o);
        std::vector<vorn::PriceRecord> longest;
        for (const auto& s : m.securities) {
            auto r = vorn::ReadPriceFile(fs, vorn::PriceFilePath("S:\\", s.code));
            if (r.size() > longest.size()) longest = std::move(r);
        }
        return longest;
    }();
    return recs;
}

void BM_GridTextsFromRecords(benchmark::State& state) {
    const auto& recs = Records();
    vorn::PriceRow row;
    for (auto _ : state) {
        for (size_t i = 0; i < recs.size(); ++i) {
            vorn::FillPriceRow(recs[i], static_cast<int>(i + 1), row);
            benchmark::DoNotOptimize(row.data());
        }
    }
    state.counters["rows"] = static_cast<double>(recs.size());
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(recs.size()));
}
BENCHMARK(BM_GridTextsFromRecords)->Unit(benchmark::kMillisecond);

void BM_RecordsFromGridTexts(benchmark::State& state) {
    const auto& recs = Records();
    Rows rows;
    rows.rows.resize(recs.size());
    for (size_t i = 0; i < recs.size(); ++i)
        vorn::FillPriceRow(recs[i], static_cast<int>(i + 1), rows.rows[i]);
    for (auto _ : state) {
        auto out = vorn::BuildRecords(rows);
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["rows"] = static_cast<double>(recs.size());
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(recs.size()));
}
BENCHMARK(BM_RecordsFromGridTexts)->Unit(benchmark::kMillisecond);

std::vector<double> SortKeys(bool reversed) {
    std::vector<double> keys;
    for (const auto& r : Records()) keys.push_back(vorn::DateSortKey(r));
    if (reversed) {
        std::reverse(keys.begin(), keys.end());
    } else if (keys.size() > 10) {
        std::rotate(keys.begin(), keys.begin() + 1, keys.begin() + 10);  // one row out of place
    }
    return keys;
}

void BM_DateSortOrder(benchmark::State& state) {
    const std::vector<double> keys = SortKeys(state.range(0) != 0);
    for (auto _ : state) {
        auto order = vorn::DateSortOrder(keys);
        benchmark::DoNotOptimize(order.data());
    }
    state.counters["rows"] = static_cast<double>(keys.size());
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(keys.size()));
}
BENCHMARK(BM_DateSortOrder)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
