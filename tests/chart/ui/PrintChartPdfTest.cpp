// A chart printed into a PDF file, rendered back to an image with pdftoppm
// (poppler-utils) to see what came out on the page.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <optional>
#include <string>

#include "chart/ChartDrawer.h"
#include "chart/DrawingRecord.h"
#include "chart/PrintChart.h"
#include "platform/qt/QtPicture.h"
#include "platform/qt/QtPrinter.h"
#include "support/RecordBytes.h"
#include "support/TestContext.h"

namespace vorn {
namespace {

class Window : public IPrintingWindow {
public:
    std::string Caption() const override { return caption; }
    void SetCaption(const std::string& c) override { caption = c; }
    std::string caption;
};

class PrinterView : public PictureView {
public:
    PrinterView(IPicture& picture, IPrinter& printer) : PictureView(picture), printer_(printer) {}
    IPrinter* Printer() override { return &printer_; }

private:
    IPrinter& printer_;
};

int Pages(const QString& pdf) {
    QFile f(pdf);
    if (!f.open(QIODevice::ReadOnly)) return -1;
    static const QRegularExpression page(QStringLiteral(R"(/Type\s*/Page[^s])"));
    return static_cast<int>(QString::fromLatin1(f.readAll()).count(page));
}

// Page 1 of the PDF at `dpi`, or the part of it from (x, y) of size w by h
// pixels; nothing when pdftoppm is missing or fails.
std::optional<QImage> Render(const QString& pdf, int dpi, QRect part = {}) {
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    if (tool.isEmpty()) return std::nullopt;
    QStringList args{QStringLiteral("-r"),   QString::number(dpi),         QStringLiteral("-aa"),
                     QStringLiteral("no"),   QStringLiteral("-aaVector"),  QStringLiteral("no"),
                     QStringLiteral("-png"), QStringLiteral("-singlefile")};
    if (!part.isNull())
        args << QStringLiteral("-x") << QString::number(part.x()) << QStringLiteral("-y")
             << QString::number(part.y()) << QStringLiteral("-W") << QString::number(part.width())
             << QStringLiteral("-H") << QString::number(part.height());
    const QString out = pdf + QStringLiteral("-page");
    args << pdf << out;
    if (QProcess::execute(tool, args) != 0) return std::nullopt;
    QImage image(out + QStringLiteral(".png"));
    if (image.isNull()) return std::nullopt;
    return image.convertToFormat(QImage::Format_RGB32);
}

// The smallest rectangle holding every pixel that matches.
template <class Match>
QRect Bounds(const QImage& image, Match match) {
    QRect r;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (match(QColor(image.pixel(x, y)))) r |= QRect(x, y, 1, 1);
    return r;
}

bool NotWhite(const QColor& c) {
    return c != Qt::white;
}

class PrintChartPdfTest : public ::testing::Test {
protected:
    test::TestContext tc;
    Context& ctx = tc.ctx;
    QTemporaryDir dir;
    QString pdf = dir.filePath(QStringLiteral("chart.pdf"));
    std::unique_ptr<QtPrinter> printer = QtPrinter::ToPdf(pdf);
    Window window;

    void SetUp() override {
        tc.UseDefaultFolders();
        printer->Device().setPageSize(QPageSize(QPageSize::A4));
        ctx.shell.ColourPrinter = 1;
        ctx.chartsettings.Efact = 1;  // the screen's size: 15 twips a chart unit
        ctx.chartsettings.LineWidth = 2;
    }

    // The page pixel at 600 dpi of a recorded point.
    QPoint At(double x, double y) const {
        const QRect paint = printer->Device().pageLayout().paintRectPixels(600);
        return {paint.left() + static_cast<int>((x * 15 - ctx.chartsettings.SW) / 2.4),
                paint.top() + static_cast<int>((y * 15 - ctx.chartsettings.SH) / 2.4)};
    }
};

TEST_F(PrintChartPdfTest, TheRecordComesOutOnOnePage) {
    tc.WriteFile(DrawingRecordPath(ctx),
                 "B,0,0,600,400,255\r\n"
                 "T,8,50,50,PRINTED,0\r\n"
                 "P,300,200,16711680\r\n");
    PrintChart(ctx, window, *printer, {600, 400});
    EXPECT_TRUE(tc.messages.shown.empty());
    EXPECT_EQ(Pages(pdf), 1);

    // The frame's top-left corner where the factors and the centring put it.
    const QPoint corner = At(0, 0);
    const auto frame = Render(pdf, 600, QRect(corner - QPoint(40, 40), QSize(80, 80)));
    if (!frame) GTEST_SKIP() << "pdftoppm is not installed (Debian: poppler-utils)";
    const QRect red = Bounds(*frame, [](const QColor& c) { return c == Qt::red; });
    ASSERT_FALSE(red.isEmpty());
    EXPECT_NEAR(red.left(), 40, 2);
    EXPECT_NEAR(red.top(), 40, 2);

    // The text hangs from its top-left corner.
    const QPoint text = At(50, 50);
    const auto words = Render(pdf, 600, QRect(text - QPoint(20, 20), QSize(400, 150)));
    ASSERT_TRUE(words);
    const QRect ink = Bounds(*words, NotWhite);
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_GE(ink.top(), 18);
    EXPECT_LT(ink.top(), 60);
    EXPECT_NEAR(ink.left(), 20, 10);

    // A point of pen width 2 is a 2-by-2 dot.
    const QPoint point = At(300, 200);
    const auto dot = Render(pdf, 600, QRect(point - QPoint(10, 10), QSize(20, 20)));
    ASSERT_TRUE(dot);
    const QRect blue = Bounds(*dot, [](const QColor& c) { return c == Qt::blue; });
    ASSERT_FALSE(blue.isEmpty());
    EXPECT_LE(blue.width(), 3);
    EXPECT_LE(blue.height(), 3);
    EXPECT_NEAR(blue.left(), 10, 2);
}

TEST_F(PrintChartPdfTest, ADrawnChartPrintsCentredOnThePage) {
    NameRecord& n = ctx.data.NameRec;
    n.Code = "XYZ   ";
    n.RecType = 4;
    ctx.chartwin.Spacing = 3;
    ctx.chartsettings.BCCalTp = "False";
    for (int i = 0; i < 51; ++i) ctx.shell.ChartColours[static_cast<size_t>(i)] = RGB(0, 0, 128);
    ctx.shell.ChartColours[16] = RGB(255, 0, 0);  // frames
    ctx.shell.ChartColours[17] = RGB(0, 0, 0);
    std::string bytes;
    for (int i = 0; i < 20; ++i) {
        const float p = 2.0f + 0.05f * static_cast<float>(i % 7);
        bytes += test::PriceDay("202403" + std::string(i < 9 ? "0" : "") + std::to_string(i + 1), p,
                                p + 0.1f, p - 0.1f, p, 1000 + 100 * i);
    }
    tc.WriteFile(ctx.shell.ChtData + "XYZ.WDT", bytes);
    ctx.chartsettings.Efact = 0;  // no page layout stored yet
    // 1.5 times a picture of 600 by 400 screen pixels is 9.4 by 6.3 inches.
    printer->Device().setPageSize(QPageSize(QPageSize::A3));
    QtPicture picture(600, 400);
    PrinterView view(picture, *printer);
    DrawMainChart(ctx, ctx.chart, view);
    ASSERT_TRUE(tc.messages.shown.empty());
    EXPECT_EQ(ctx.chartsettings.Efact, 1.5f);

    ctx.chartwin.RecordingOff = true;
    PrintChart(ctx, window, *printer, {picture.ScaleWidth(), picture.ScaleHeight()});
    EXPECT_EQ(Pages(pdf), 1);
    const auto page = Render(pdf, 100);
    if (!page) GTEST_SKIP() << "pdftoppm is not installed (Debian: poppler-utils)";
    // The frame (42, 40) to (594, 380), at 22.5 twips a unit, where the
    // drawer's print layout placed the chart: in the middle of the page.
    const QRect frame = Bounds(*page, [](const QColor& c) { return c == Qt::red; });
    ASSERT_FALSE(frame.isEmpty());
    const QRect paint = printer->Device().pageLayout().paintRectPixels(100);
    auto x = [&](double units) {
        return paint.left() + (units * 22.5 - ctx.chartsettings.SW) / 14.4;
    };
    auto y = [&](double units) {
        return paint.top() + (units * 22.5 - ctx.chartsettings.SH) / 14.4;
    };
    EXPECT_NEAR(frame.right(), x(594), 2);
    EXPECT_NEAR(frame.top(), y(40), 2);
    EXPECT_NEAR(frame.bottom(), y(380), 2);
    EXPECT_NEAR(frame.left(), x(35), 2);  // the price scale's ticks stand left of it
    // The chart picture's centre at the page's, within a tenth of an inch.
    EXPECT_NEAR(x(300), page->width() / 2.0, 10);
    EXPECT_NEAR(y(200), page->height() / 2.0, 10);
}

}  // namespace
}  // namespace vorn
