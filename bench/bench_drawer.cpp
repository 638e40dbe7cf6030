// Drawing one daily bar chart (title, scales, frame, heading, bars, volume,
// date axis, footer) of a sample-market share of 5,000 records into a 1920 x
// 1080 picture through the Qt picture, against a bare QPainter loop that draws
// the same lines and texts into the same kind of QImage.
//
// Compare BM_DrawMainChart with BM_BareQPainter. BM_DrawChartTypes draws
// each chart type with its overlays.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "BenchMarket.h"
#include "chart/ChartDrawer.h"
#include "common/Context.h"
#include "platform/FileSystem.h"
#include "platform/Text.h"
#include "platform/qt/QtConvert.h"
#include "platform/qt/QtPicture.h"
#include "settings/Colours.h"

namespace {

// Also the day count of the generated market, and the record count the charted share must have.
constexpr int kRecords = 5000;
constexpr int kWidth = 1920, kHeight = 1080;

// One drawing call as the drawer made it.
struct Op {
    // Box and Fill keep their two corners in `line`; Text keeps its position in the line's first
    // point.
    enum Kind { Line, Box, Fill, Text } kind;
    QLineF line;
    QColor colour;
    Qt::PenStyle style = Qt::SolidLine;
    QString text;
    int font = 0;  // index into the fonts used
};

// A picture that draws through a QtPicture and notes every line and text.
class CapturingPicture : public vorn::QtPicture {
public:
    using QtPicture::QtPicture;
    // In drawing order, which is the order BM_BareQPainter replays them.
    std::vector<Op> ops;
    // Each font appears once; an Op's `font` indexes this list.
    std::vector<QFont> fonts;

    void Line(double x1, double y1, double x2, double y2, vorn::Colour c) override {
        ops.push_back({Op::Line, QLineF(x1, y1, x2, y2), vorn::ToQColor(c), Style(), {}, 0});
        // The call still goes through to QtPicture, so the capture draws the same picture as an
        // uncaptured draw.
        QtPicture::Line(x1, y1, x2, y2, c);
    }
    void Box(double x1, double y1, double x2, double y2, vorn::Colour c) override {
        ops.push_back({Op::Box, QLineF(x1, y1, x2, y2), vorn::ToQColor(c), Style(), {}, 0});
        QtPicture::Box(x1, y1, x2, y2, c);
    }
    void FillBox(double x1, double y1, double x2, double y2, vorn::Colour c) override {
        ops.push_back({Op::Fill, QLineF(x1, y1, x2, y2), vorn::ToQColor(c), Style(), {}, 0});
        QtPicture::FillBox(x1, y1, x2, y2, c);
    }
    void Print(const std::string& text) override {
        const QFont f = QtFont();
        // Linear search for the current font; with fonts [A, B] and current font C, the loop ends
        // at 2, C is appended there and 2 is the index kept.
        int index = 0;
        while (index < static_cast<int>(fonts.size()) && fonts[static_cast<size_t>(index)] != f)
            ++index;
        if (index == static_cast<int>(fonts.size())) fonts.push_back(f);
        // The position is taken before the base Print runs, so it is where the text starts.
        ops.push_back({Op::Text, QLineF(CurrentX(), CurrentY(), 0, 0), vorn::ToQColor(ForeColour()),
                       Qt::SolidLine, vorn::ToQString(text), index});
        QtPicture::Print(text);
    }

private:
    // Any style other than dash or dot is replayed as a solid line.
    Qt::PenStyle Style() const {
        switch (GetDrawStyle()) {
            case vorn::DrawStyle::Dash:
                return Qt::DashLine;
            case vorn::DrawStyle::Dot:
                return Qt::DotLine;
            default:
                return Qt::SolidLine;
        }
    }
};

struct Bench {
    // Declared before `root`, which is initialised from it; members are initialised in declaration
    // order.
    bench::RunFolder folder{"vorn-bench-drawer"};
    std::filesystem::path root = folder.path();
    std::unique_ptr<vorn::FileSystem> fs;
    bench::NullMessages messages;
    bench::NullBusy busy;
    vorn::Context ctx;

    Bench() {
        std::filesystem::create_directories(root / "c" / "vornwin" / "data");
        vorn::MountTable table;
        table.Add("C:\\", root / "c");
        fs = std::make_unique<vorn::FileSystem>(std::move(table));
        // The context holds raw pointers to these members, so it is only usable while this Bench
        // lives; TheBench keeps it static.
        ctx.sys.fs = fs.get();
        ctx.sys.messages = &messages;
        ctx.sys.busy = &busy;
        ctx.shell.System = "C:\\vornwin\\";
        ctx.shell.ChtData = "C:\\vornwin\\data\\";
        vorn::SetColourScheme(ctx, "Black");

        // A share of the sample market with 5,000 trading days.
        vorn::sample::SampleOptions options;
        options.securities = 8;
        options.days = kRecords;
        // Eight securities of kRecords days each, written into the data folder.
        const auto market = vorn::sample::WriteSampleMarket(*fs, ctx.shell.ChtData, options);
        std::vector<std::string> written;
        for (const std::string& name : fs->ListFiles(ctx.shell.ChtData + "*.*"))
            written.push_back(ctx.shell.ChtData + name);
        // Every written file is passed to WarmUp before any benchmark times a draw.
        bench::WarmUp(*fs, written);
        // The first share with exactly kRecords records, a code under six characters and not the
        // market's adjusted code is charted; if none matches, NameRec.Code keeps its default.
        for (const auto& s : market.securities)
            if (s.recType == 4 && s.records == kRecords && s.code.size() < 6 &&
                s.code != market.adjustedCode) {
                ctx.data.NameRec.Code = vorn::PadField(s.code, 6);
                break;
            }
        ctx.data.NameRec.Name = vorn::PadField("BENCHMARK SHARES LIMITED", 35);
        ctx.data.NameRec.RecType = 4;
        ctx.chartwin.ChartType = vorn::ChartKind::Bar;
        ctx.chartwin.ChartPeriod = vorn::Period::Daily;
        ctx.chartwin.Spacing = 1;
        ctx.chartsettings.Grid = "True";
        ctx.chartsettings.VGSpace = 20;
        ctx.chartsettings.VGSpaceZero = false;
    }
};

Bench& TheBench() {
    static int argc = 1;
    static char name[] = "bench_drawer";
    static char* argv[] = {name, nullptr};
    // The platform is chosen when QApplication is built, so this must come first; a value already
    // set is left alone.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // QApplication keeps references to argc and argv, hence both are static and outlive it.
    static QApplication app(argc, argv);
    // Built after the QApplication, since local statics are initialised in the order the calls
    // reach them.
    static Bench b;
    return b;
}

void BM_DrawMainChart(benchmark::State& state) {
    Bench& b = TheBench();
    // One picture for all iterations; each iteration draws the whole chart again.
    vorn::QtPicture picture(kWidth, kHeight);
    vorn::PictureView view(picture);
    for (auto _ : state) {
        vorn::DrawMainChart(b.ctx, b.ctx.chart, view);
        benchmark::DoNotOptimize(picture.Image().constBits());
    }
    // Read from the chart state the last draw left.
    state.counters["bars"] = b.ctx.chart.Series.BarCount + 1;
}

// Each chart type with its overlays: both moving averages and Bollinger
// bands over the bar, candlestick and line charts; point and figure over the
// whole file.
void BM_DrawChartTypes(benchmark::State& state) {
    // Indexed by the benchmark argument, which DenseRange sets to 0 through 3.
    static const vorn::ChartKind kTypes[] = {vorn::ChartKind::Bar, vorn::ChartKind::Candlestick,
                                             vorn::ChartKind::Line, vorn::ChartKind::PointFigure};
    Bench& b = TheBench();
    auto& cw = b.ctx.chartwin;
    auto& cs = b.ctx.chartsettings;
    // The Bench is shared by every benchmark, so these fields are put back at the end for the next
    // run.
    const auto saved = std::make_tuple(cw.ChartType, cw.Bands, cw.PFAuto, cs.AvOne, cs.AvTwo);
    cw.ChartType = kTypes[state.range(0)];
    cw.Bands = 2;
    cw.PFAuto = true;
    cs.Av1D = 10;
    cs.Av2D = 30;
    cs.AvOne = cs.AvTwo = "True";
    vorn::QtPicture picture(kWidth, kHeight);
    vorn::PictureView view(picture);
    for (auto _ : state) {
        vorn::DrawMainChart(b.ctx, b.ctx.chart, view);
        benchmark::DoNotOptimize(picture.Image().constBits());
    }
    state.SetLabel(std::string(vorn::CodeOf(cw.ChartType)));
    state.counters["bars"] = b.ctx.chart.Series.BarCount + 1;
    // Restores what was saved before this run.
    std::tie(cw.ChartType, cw.Bands, cw.PFAuto, cs.AvOne, cs.AvTwo) = saved;
}

void BM_BareQPainter(benchmark::State& state) {
    Bench& b = TheBench();
    CapturingPicture capture(kWidth, kHeight);
    vorn::PictureView view(capture);
    // One untimed draw records every operation; the loop below only replays them.
    vorn::DrawMainChart(b.ctx, b.ctx.chart, view);
    std::vector<double> ascents;
    for (const QFont& f : capture.fonts)
        ascents.push_back(QFontMetricsF(f, &capture.Image()).ascent());
    const QColor back = vorn::ToQColor(b.ctx.shell.ChartColours[vorn::ColourRole::Background]);

    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    // Same dots per metre as the captured image, so point-size fonts come out at the same pixel
    // size.
    image.setDotsPerMeterX(capture.Image().dotsPerMeterX());
    image.setDotsPerMeterY(capture.Image().dotsPerMeterY());
    for (auto _ : state) {
        // A new painter each iteration, ended before DoNotOptimize so the image holds every
        // replayed operation.
        QPainter p(&image);
        p.fillRect(image.rect(), back);
        for (const Op& op : capture.ops) {
            switch (op.kind) {
                case Op::Line:
                    p.setPen(QPen(op.colour, 1, op.style));
                    p.drawLine(op.line);
                    break;
                case Op::Box:
                    p.setPen(QPen(op.colour, 1, op.style));
                    p.setBrush(Qt::NoBrush);
                    p.drawRect(QRectF(op.line.p1(), op.line.p2()));
                    break;
                case Op::Fill:
                    p.fillRect(QRectF(op.line.p1(), op.line.p2()), op.colour);
                    break;
                case Op::Text:
                    p.setFont(capture.fonts[static_cast<size_t>(op.font)]);
                    p.setPen(op.colour);
                    p.drawText(
                        QPointF(op.line.x1(), op.line.y1() + ascents[static_cast<size_t>(op.font)]),
                        op.text);
                    break;
            }
        }
        p.end();
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["ops"] = static_cast<double>(capture.ops.size());
}

// These three run on CPU time, unlike the file benchmarks.
BENCHMARK(BM_DrawMainChart)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BareQPainter)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DrawChartTypes)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

}  // namespace
