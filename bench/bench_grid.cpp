// Filling the grid control as the price data grid (a price file's 5,000 days
// in seven columns) and the name grid (2,500 records in eleven columns) do,
// at a 12 point font, until its columns are shown at their widths; and one
// cell changed in the full price grid, until its column is shown again.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFont>
#include <string>
#include <vector>

#include "platform/qt/Grid.h"

namespace {

void StartQt() {
    static int argc = 1;
    static char name[] = "bench_grid";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(argc, argv);
}

// The texts of a grid of `rows` by `cols`: dates, prices and volumes, or
// codes, names and numbers.
std::vector<std::vector<std::string>> Texts(int rows, int cols) {
    std::vector<std::vector<std::string>> t(static_cast<size_t>(rows));
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            std::string s;
            if (c == 0)
                s = std::to_string(20040101 + r);
            else if (cols > 7 && c == 5)
                s = "COMPANY NUMBER " + std::to_string(r) + " LIMITED";
            else
                s = std::to_string(1 + r % 97) + "." + std::to_string(r % 1000);
            t[static_cast<size_t>(r)].push_back(s);
        }
    return t;
}

void Fill(vorn::Grid& g, const std::vector<std::vector<std::string>>& texts) {
    const int rows = static_cast<int>(texts.size()), cols = static_cast<int>(texts[0].size());
    g.SetCols(cols);
    g.SetRows(rows);
    g.SetGridFont(QFont(QStringLiteral("DejaVu Sans"), 12));
    for (int c = 1; c <= cols; ++c) g.SetColWidthTwips(c, 900);
    for (int r = 1; r <= rows; ++r)
        for (int c = 1; c <= cols; ++c)
            g.SetText(r, c, texts[static_cast<size_t>(r - 1)][static_cast<size_t>(c - 1)]);
    QApplication::processEvents();
}

void BM_GridFill(benchmark::State& state) {
    StartQt();
    const auto texts = Texts(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    for (auto _ : state) {
        vorn::Grid g;
        Fill(g, texts);
        benchmark::DoNotOptimize(g.columnWidth(0));
    }
}
BENCHMARK(BM_GridFill)->Args({5000, 7})->Args({2500, 11})->Unit(benchmark::kMillisecond);

void BM_GridCellChanged(benchmark::State& state) {
    StartQt();
    vorn::Grid g;
    Fill(g, Texts(5000, 7));
    int k = 0;
    for (auto _ : state) {
        g.SetText(1 + k % 5000, 2, std::to_string(k));
        ++k;
        QApplication::processEvents();
        benchmark::DoNotOptimize(g.columnWidth(1));
    }
}
BENCHMARK(BM_GridCellChanged)->Unit(benchmark::kMicrosecond);

}  // namespace
