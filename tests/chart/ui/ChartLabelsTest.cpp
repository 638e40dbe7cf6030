// The chart's labels in the program's own fonts: the volume labels of every
// security of the demo market stand inside the picture; the price and date
// labels of bar and point-and-figure charts stand whole inside the picture,
// the price labels left of the frame, and apart from each other, on the
// screen and as printed, in a narrow and a wide font from the smallest to the
// largest size the print font dialog offers.
#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QPrinter>
#include <QRectF>
#include <QTemporaryDir>
#include <cmath>
#include <string>
#include <vector>

#include "chart/BodyFixture.h"
#include "chart/ChartDrawer.h"
#include "chart/ChartState.h"
#include "chart/ChartTypes.h"
#include "chart/DrawingRecord.h"
#include "chart/PrintChart.h"
#include "datafiles/MainFile.h"
#include "datafiles/NameFile.h"
#include "platform/Text.h"
#include "platform/qt/QtConvert.h"
#include "platform/qt/QtPicture.h"
#include "platform/qt/QtPrinter.h"
#include "support/DemoChartFolder.h"
#include "support/RecordBytes.h"
#include "support/TestContext.h"

namespace vorn {
namespace {

TEST(ChartLabels, EveryVolumeLabelOfTheDemoStandsRightOfThePictureEdge) {
    test::TestContext t;
    Context& ctx = t.ctx;
    test::MakeDemoChartFolder(ctx, 40, 300);
    QtPicture picture(1000, 600);
    PictureView view(picture);
    int labels = 0;
    for (const NameRecord& n : ReadNameFile(ctx.fs(), NameFilePath(ctx.shell.ChtData))) {
        SCOPED_TRACE(n.Code);
        ctx.data.NameRec = n;
        ctx.chartwin.ChartPeriod = Period::Daily;
        DrawMainChart(ctx, ctx.chart, view);
        const std::string record = t.ReadFile(DrawingRecordPath(ctx));
        std::string_view rest = record, line;
        while (NextRecordLine(rest, line)) {
            const DrawingFields f = SplitDrawingLine(line);
            if (f.Kind() != 'S' || f.Number(3) >= ctx.chart.ChartLeft) continue;
            ++labels;
            EXPECT_GE(f.Number(3), 0) << f.F[4];
        }
    }
    EXPECT_GT(labels, 40 * 4);
}

// A text as it came out on a surface: where it was printed (user units), its
// font size and the ink of its glyphs in device pixels, measured by the
// device's own font metrics.
struct Inked {
    std::string text;
    double x = 0, y = 0, size = 0;
    QRectF ink;
};

// A picture or printer that notes every text it prints.
template <class Surface>
class InkNoting : public Surface {
public:
    using Surface::Surface;
    std::vector<Inked> texts;

    void Print(const std::string& text) override {
        const QFontMetricsF fm(this->QtFont(), &this->MetricDevice());
        // The text's top-left corner lands on a whole pixel.
        const double px = std::floor(this->ToPixelX(this->CurrentX()) + 0.5);
        const double py = std::floor(this->ToPixelY(this->CurrentY()) + 0.5);
        const QRectF ink = fm.tightBoundingRect(ToQString(text)).translated(px, py + fm.ascent());
        if (!ink.isEmpty())
            texts.push_back({text, this->CurrentX(), this->CurrentY(), this->Font().size, ink});
        Surface::Print(text);
    }
};

class Window : public IPrintingWindow {
public:
    std::string Caption() const override { return caption; }
    void SetCaption(const std::string& c) override { caption = c; }
    std::string caption;
};

// The price labels, the volume scale's texts and the date texts of a chart
// drawn (scale 1) or printed (scale: printer units a chart unit), with the
// chart's own area in device pixels.
struct ChartTexts {
    std::vector<Inked> prices, volumes, dates;
};

ChartTexts Classify(const std::vector<Inked>& texts, const ChartState& c, double scale) {
    ChartTexts out;
    for (const Inked& t : texts) {
        if (std::fabs(t.y - (c.VolumeBottom + 2) * scale) < 0.01 * scale) {
            out.dates.push_back(t);
        } else if (t.x < c.ChartLeft * scale && t.y > (c.PriceTop - 8) * scale) {
            (t.y < (c.PriceBottom - 5) * scale ? out.prices : out.volumes).push_back(t);
        }
    }
    return out;
}

// Every label inside the area, the price labels left of the frame (at x
// `frame`, in device pixels), and no two labels' ink meeting.
void ExpectWholeAndApart(const ChartTexts& t, const QRectF& area, double frame) {
    for (const Inked& label : t.prices)
        EXPECT_LT(label.ink.right(), frame) << label.text << " runs into the frame";
    std::vector<Inked> all = t.prices;
    all.insert(all.end(), t.volumes.begin(), t.volumes.end());
    all.insert(all.end(), t.dates.begin(), t.dates.end());
    for (std::size_t i = 0; i < all.size(); ++i) {
        EXPECT_TRUE(area.contains(all[i].ink)) << all[i].text << " leaves the chart";
        for (std::size_t j = i + 1; j < all.size(); ++j)
            EXPECT_FALSE(all[i].ink.intersects(all[j].ink))
                << all[i].text << " runs into " << all[j].text;
    }
}

// The share XYZ on arithmetic price and volume scales.
void ChartOfAShare(test::TestContext& t) {
    t.UseDefaultFolders();
    NameRecord& n = t.ctx.data.NameRec;
    n.Code = "XYZ   ";
    n.RecType = 4;
    t.ctx.chartsettings.BCCalTp = "False";
    t.ctx.chartsettings.VCalTp = "False";
}

// One half of a split screen of XYZ over 100 days closing at `close(i)`,
// bars 3 units apart.
template <class Close>
void SplitChartOfAShare(test::TestContext& t, int half, Close close) {
    ChartOfAShare(t);
    t.ctx.chartwin.Spacing = 3;
    t.ctx.chartwin.SplitScreen = true;
    t.ctx.chartwin.SplitHalf = half;
    std::string bytes;
    const auto days = test::Weekdays("20231215", 100);
    for (int i = 0; i < 100; ++i) {
        const float c = close(i);
        bytes += test::PriceDay(days[static_cast<size_t>(i)], c, c, c, c, 1000 + 37 * (i % 50));
    }
    t.WriteFile(t.ctx.shell.ChtData + "XYZ.WDT", bytes);
}

// The chart drawn on a picture of the size given, and its texts.
ChartTexts DrawnTexts(test::TestContext& t, int width, int height) {
    InkNoting<QtPicture> screen(width, height);
    PictureView view(screen);
    DrawMainChart(t.ctx, t.ctx.chart, view);
    EXPECT_TRUE(t.messages.shown.empty());
    return Classify(screen.texts, t.ctx.chart, 1);
}

TEST(ChartLabels, PriceAndDateLabelsStandWholeAndApartInEveryFontSize) {
    test::TestContext t;
    Context& ctx = t.ctx;
    ChartOfAShare(t);
    ctx.chartwin.Spacing = 2;
    // A share between 150 and 250 over ten years: labels as wide as "250.00".
    std::string bytes;
    const auto days = test::Weekdays("20161215", 2600);
    for (int i = 0; i < 2600; ++i) {
        const float c = 200.0f + 50.0f * static_cast<float>(std::sin(i / 60.0));
        bytes += test::PriceDay(days[static_cast<size_t>(i)], c, c * 1.01f, c * 0.99f, c,
                                1000 + 37 * (i % 50));
    }
    t.WriteFile(ctx.shell.ChtData + "XYZ.WDT", bytes);

    const char* const narrow = "Nimbus Sans Narrow";
    const char* const wide = "DejaVu Sans";
    {
        // The fonts are there: the wide one's figures take half as much room again.
        QtPicture p(100, 100);
        auto width = [&](const char* name) {
            p.SetFont({name, 12, true, false});
            return p.TextWidth("2025");
        };
        ASSERT_GT(width(wide), 1.4 * width(narrow))
            << "the fonts of fonts-urw-base35 and fonts-dejavu-core are needed";
    }

    // The chart picture maximised on each screen, with and without an oscillator pane.
    struct Picture {
        const char* screen;
        int width, height;
    };
    const Picture pictures[] = {{"1920x1080", 1906, 940},
                                {"1920x1080 with a pane", 1906, 637},
                                {"1024x768 with a pane", 1013, 433}};
    for (const char* font : {narrow, wide})
        for (const char* size : {"5", "12"})
            for (const ChartKind type : {ChartKind::Bar, ChartKind::PointFigure})
                for (const Period period : {Period::Daily, Period::Weekly, Period::Monthly})
                    for (const Picture& pic : pictures) {
                        SCOPED_TRACE(std::string(font) + " " + size + " points, type " +
                                     std::string(CodeOf(type)) + ", period " +
                                     std::string(CodeOf(period)) + ", " + pic.screen);
                        ctx.chartsettings.CFont = font;
                        ctx.chartsettings.CFontSize = size;
                        ctx.chartwin.ChartType = type;
                        ctx.chartwin.ChartPeriod = period;
                        ctx.chartwin.RecordingOff = false;
                        InkNoting<QtPicture> screen(pic.width, pic.height);
                        PictureView view(screen);
                        DrawMainChart(ctx, ctx.chart, view);
                        ASSERT_TRUE(t.messages.shown.empty());
                        const ChartState& c = ctx.chart;
                        const ChartTexts shown = Classify(screen.texts, c, 1);
                        ExpectWholeAndApart(shown, QRectF(0, 0, pic.width, pic.height),
                                            c.ChartLeft);
                        EXPECT_GE(shown.prices.size(), 5u);
                        // Point-and-figure charts mark only the years of the columns drawn.
                        EXPECT_GE(shown.dates.size(), type == ChartKind::PointFigure ? 1u : 2u);
                        // The chart font stays where it fits.
                        if (std::string(size) == "5") {
                            for (const Inked& label : shown.prices)
                                EXPECT_EQ(label.size, 5) << label.text;
                        }

                        QTemporaryDir dir;
                        QPrinter device(QPrinter::HighResolution);
                        device.setOutputFormat(QPrinter::PdfFormat);
                        device.setResolution(600);
                        device.setPageSize(QPageSize(QPageSize::A4));
                        device.setOutputFileName(dir.filePath(QStringLiteral("chart.pdf")));
                        InkNoting<QtPrinter> printer(device);
                        ctx.chartsettings.Efact =
                            DefaultEfact(pic.width, pic.height, printer.PageWidthTwips(),
                                         printer.PageHeightTwips());
                        ctx.chartsettings.SW = ctx.chartsettings.SH = 0;
                        ctx.chartwin.RecordingOff = true;
                        Window window;
                        PrintChart(ctx, window, printer, {double(pic.width), double(pic.height)});
                        ASSERT_TRUE(t.messages.shown.empty());
                        const double f = ChartPrintFactors(ctx.chartsettings.Efact).x;
                        const ChartTexts printed = Classify(printer.texts, c, f);
                        const QRectF area(QPointF(printer.ToPixelX(0), printer.ToPixelY(0)),
                                          QPointF(printer.ToPixelX(pic.width * f),
                                                  printer.ToPixelY(pic.height * f)));
                        ExpectWholeAndApart(printed, area, printer.ToPixelX(c.ChartLeft * f));
                        EXPECT_EQ(printed.prices.size(), shown.prices.size());
                        EXPECT_EQ(printed.dates.size(), shown.dates.size());
                    }
}

// The upper half of a split screen starts its price area 2 units below the
// picture's top, so that its top label may stand above the picture. That
// label is left out alone: the others keep the chart font, standing whole
// and apart as they do.
TEST(ChartLabels, ALabelAboveASplitScreensTopLeavesTheOthersInTheChartFont) {
    struct Case {
        const char* name;
        ChartKind type;
        int width, height;
        const char* size;  // the chart font's
        float base, top;   // the scale, from the name record
        const char* font;
        std::size_t labels;  // shown, the top one left out where it stands above
        const char* highest;
    };
    const char* const wide = "DejaVu Sans";
    const char* const narrow = "Nimbus Sans Narrow";
    // The lowest bar label meets the volume scale's top value and is left out.
    const Case cases[] = {
        {"candlesticks, labels 16 apart, the top one above", ChartKind::Candlestick, 1024, 700,
         "8", 0.48f, 0.84f, wide, 12, ".80"},
        {"bars, labels 10 apart, the top one above", ChartKind::Bar, 400, 300, "10", 1.70f, 2.30f,
         wide, 11, "2.25"},
        {"candlesticks in a narrow font: the top one inside", ChartKind::Candlestick, 1024, 700,
         "8", 0.48f, 0.84f, narrow, 13, ".84"},
        {"bars in a narrow font: the top one inside", ChartKind::Bar, 400, 300, "10", 1.70f, 2.30f,
         narrow, 12, "2.30"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        test::TestContext t;
        Context& ctx = t.ctx;
        SplitChartOfAShare(t, 1, [&](int i) {
            return k.base + 0.01f + (k.top - k.base - 0.02f) * static_cast<float>(i) / 99;
        });
        ctx.data.NameRec.Base = k.base;
        ctx.data.NameRec.Top = k.top;
        ctx.chartsettings.ScMethod = "False";
        ctx.chartsettings.CFont = k.font;
        ctx.chartsettings.CFontSize = k.size;
        ctx.chartwin.ChartType = k.type;

        const ChartTexts shown = DrawnTexts(t, k.width, k.height);
        const ChartState& c = ctx.chart;
        ASSERT_EQ(c.PriceTop, 2);
        // (The volume scale's own texts crowd this small a half; the price
        // labels stand clear of them.)
        ExpectWholeAndApart({shown.prices, {}, {}}, QRectF(0, 0, k.width, k.height), c.ChartLeft);
        for (const Inked& label : shown.prices)
            for (const Inked& volume : shown.volumes)
                EXPECT_FALSE(label.ink.intersects(volume.ink)) << label.text << " on " << volume.text;
        ASSERT_EQ(shown.prices.size(), k.labels);
        for (const Inked& label : shown.prices)
            EXPECT_EQ(label.size, std::stod(k.size)) << label.text;
        EXPECT_EQ(shown.prices.back().text, k.highest);
    }
}

// The volume caption ("V", "O", "L" and the unit, a quarter of the volume
// panel apart) in a short panel: it takes a smaller font while its characters
// would run into each other, and is left out where even 4 points cannot part
// them. Where it fits at the scale font, it is drawn as it always was.
TEST(ChartLabels, TheVolumeCaptionNeverOverprintsItself) {
    enum class Caption { AtTheScaleFont, Smaller, LeftOut };
    struct Case {
        const char* name;
        int width, height, half;
        const char* size;  // the scale font's
        Caption caption;
        std::vector<std::string> records;  // the volume scale's, where the caption fits
    };
    // A split screen maximised at 1024x768: an upper volume panel of 31
    // units (levels 8 apart), a lower one of 64; a split 400x300 window has
    // levels 4 and 7 apart, a 400x180 one 2.
    const Case cases[] = {
        {"1024x768 split, upper half, 12 points", 1013, 674, 1, "12", Caption::Smaller, {}},
        {"1024x768 split, lower half, 12 points", 1013, 674, 2, "12", Caption::AtTheScaleFont, {}},
        {"400x300 split, upper half, 12 points", 400, 300, 1, "12", Caption::Smaller, {}},
        {"400x300 split, lower half, 8 points", 400, 300, 2, "8", Caption::Smaller, {}},
        {"400x180 split, levels 2 apart", 400, 180, 1, "8", Caption::LeftOut, {}},
        {"1024x768 split, the default 8 points", 1013, 674, 1, "8", Caption::AtTheScaleFont,
         {"S,8,3,306,'00,0", "S,4.5,21.75,306,1000,0", "S,8,8,298,L,0", "S,4.5,21.75,298,1500,0",
          "S,8,7,290,O,0", "S,4.5,21.75,290,1900,0", "S,8,8,282,V,0", "S,4.5,21.75,282,2400,0"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        test::TestContext t;
        Context& ctx = t.ctx;
        SplitChartOfAShare(t, k.half,
                           [](int i) { return 2.0f + 0.01f * static_cast<float>(i % 30); });
        ctx.chartsettings.SFont = "DejaVu Sans";
        ctx.chartsettings.SFontSize = k.size;
        ctx.chartwin.ChartType = ChartKind::Bar;
        ctx.chartwin.RecordingOff = false;
        // Volumes in hundreds, by the service's main file (a blank volume code).
        ctx.shell.DataService = 1;
        ctx.shell.DownloadSystemFolder = "C:\\derbo\\";
        std::string main(kMainFileRecordLength, ' ');
        main.replace(22, 3, "XYZ");
        t.WriteFile(ctx.shell.DownloadSystemFolder + "Mainfile.ASX", main);

        const ChartTexts shown = DrawnTexts(t, k.width, k.height);
        ASSERT_EQ(Trim(ctx.chart.VolumeUnits), "'00");
        std::vector<Inked> captions;
        for (const Inked& v : shown.volumes)
            if (v.text == "V" || v.text == "O" || v.text == "L" || v.text == "'00")
                captions.push_back(v);

        for (std::size_t i = 0; i < captions.size(); ++i) {
            const QRectF& a = captions[i].ink;
            for (std::size_t j = i + 1; j < captions.size(); ++j) {
                const QRectF& b = captions[j].ink;
                EXPECT_FALSE(a.top() < b.bottom() && b.top() < a.bottom())
                    << captions[i].text << " shares ink rows with " << captions[j].text;
            }
            for (const Inked& label : shown.prices)
                EXPECT_FALSE(a.intersects(label.ink)) << captions[i].text << " on " << label.text;
        }
        // Nor do the values run into each other or into a caption.
        for (std::size_t i = 0; i < shown.volumes.size(); ++i)
            for (std::size_t j = i + 1; j < shown.volumes.size(); ++j)
                EXPECT_FALSE(shown.volumes[i].ink.intersects(shown.volumes[j].ink))
                    << shown.volumes[i].text << " runs into " << shown.volumes[j].text;
        ASSERT_EQ(captions.size(), k.caption == Caption::LeftOut ? 0u : 4u);
        for (const Inked& caption : captions) {
            if (k.caption == Caption::AtTheScaleFont)
                EXPECT_EQ(caption.size, std::stod(k.size)) << caption.text;
            else
                EXPECT_LT(caption.size, std::stod(k.size)) << caption.text;
            EXPECT_GE(caption.size, 4) << caption.text;
        }
        // Where the caption fits, the volume scale's records are those it always had.
        const std::string record = t.ReadFile(DrawingRecordPath(ctx));
        for (const std::string& line : k.records)
            EXPECT_NE(record.find(line + "\r\n"), std::string::npos) << line;
    }
}

}  // namespace
}  // namespace vorn
