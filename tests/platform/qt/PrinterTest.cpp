// The printer: PDF output at 600 dpi.
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "chartsettings/ChartSettingsState.h"
#include "common/PrintMargins.h"
#include "platform/qt/Grid.h"
#include "platform/qt/QtPrinter.h"
#include "support/PagePrinter.h"

namespace vorn {
namespace {

QByteArray ReadFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The page sizes (width, height in points) of the pages of a PDF file.
std::vector<std::pair<double, double>> MediaBoxes(const QByteArray& pdf) {
    std::vector<std::pair<double, double>> out;
    static const QRegularExpression re(
        QStringLiteral(R"(/MediaBox\s*\[\s*0\s+0\s+([\d.]+)\s+([\d.]+)\s*\])"));
    auto it = re.globalMatch(QString::fromLatin1(pdf));
    while (it.hasNext()) {
        const auto m = it.next();
        out.emplace_back(m.captured(1).toDouble(), m.captured(2).toDouble());
    }
    return out;
}

TEST(QtPrinter, PdfAt600DpiHasThePageSizeInPoints) {
    QTemporaryDir dir;
    for (auto o : {IPrinter::Orientation::Portrait, IPrinter::Orientation::Landscape}) {
        const QString file = dir.filePath(QStringLiteral("chart.pdf"));
        auto p = QtPrinter::ToPdf(file);
        p->Device().setPageSize(QPageSize(QPageSize::A4));
        p->SetOrientation(o);
        EXPECT_EQ(p->GetOrientation(), o);
        EXPECT_DOUBLE_EQ(p->TwipsPerPixelX(), 2.4);  // 1440 / 600
        EXPECT_DOUBLE_EQ(p->TwipsPerPixelY(), 2.4);
        // The printable area in twips is the paint rectangle in points x 20.
        const QRectF paint = p->Device().pageLayout().paintRect(QPageLayout::Point);
        EXPECT_NEAR(p->PageWidthTwips(), paint.width() * 20, 2.4);
        EXPECT_NEAR(p->PageHeightTwips(), paint.height() * 20, 2.4);
        EXPECT_DOUBLE_EQ(p->ScaleWidth(), p->PageWidthTwips());

        p->Line(0, 0, 1440, 1440, RGB(0, 0, 0));  // an inch
        p->NewPage();
        p->Box(0, 0, 2880, 1440, RGB(255, 0, 0));
        p->EndDoc();

        const auto boxes = MediaBoxes(ReadFile(file));
        ASSERT_EQ(boxes.size(), 2u);
        const QSizeF a4 = QPageSize(QPageSize::A4).size(QPageSize::Point);
        const bool landscape = o == IPrinter::Orientation::Landscape;
        for (const auto& [w, h] : boxes) {
            EXPECT_NEAR(w, landscape ? a4.height() : a4.width(), 1);
            EXPECT_NEAR(h, landscape ? a4.width() : a4.height(), 1);
        }
    }
}

TEST(QtPrinter, KillDocLeavesNoFile) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("gone.pdf"));
    auto p = QtPrinter::ToPdf(file);
    p->Line(0, 0, 1000, 1000, RGB(0, 0, 0));
    EXPECT_TRUE(p->Printing());
    p->KillDoc();
    EXPECT_FALSE(p->Printing());
    EXPECT_FALSE(QFile::exists(file));
}

// A printer set to another resolution after measuring measures as one set to
// it from the start: the fonts it resolved at the old resolution are not
// reused. Widths and heights in twips stay close across resolutions.
TEST(QtPrinter, TextMetricsFollowTheResolution) {
    QTemporaryDir dir;
    for (const FontSpec& font :
         {FontSpec{"", 8.25, false, false}, FontSpec{"DejaVu Sans", 10, true, false}}) {
        SCOPED_TRACE(font.name);
        auto changed = QtPrinter::ToPdf(dir.filePath(QStringLiteral("changed.pdf")));
        changed->SetFont(font);
        const double width600 = changed->TextWidth("0123456789"),
                     height600 = changed->TextHeight("0123456789");
        changed->Device().setResolution(300);
        auto fresh = QtPrinter::ToPdf(dir.filePath(QStringLiteral("fresh.pdf")));
        fresh->Device().setResolution(300);
        fresh->SetFont(font);
        EXPECT_EQ(changed->TextWidth("0123456789"), fresh->TextWidth("0123456789"));
        EXPECT_EQ(changed->TextHeight("0123456789"), fresh->TextHeight("0123456789"));
        EXPECT_EQ(changed->QtFont(), fresh->QtFont());
        EXPECT_NEAR(fresh->TextWidth("0123456789"), width600, width600 / 10);
        EXPECT_NEAR(fresh->TextHeight("0123456789"), height600, height600 / 10);
    }
}

TEST(Grid, PrintsAcrossPages) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("grid.pdf"));
    Grid g;
    g.SetCols(3);
    g.SetRows(200);
    g.SetText(0, 1, "Date");
    for (int r = 1; r <= 200; ++r) g.SetText(r, 1, std::to_string(20000100 + r));
    auto p = QtPrinter::ToPdf(file);
    p->Device().setPageSize(QPageSize(QPageSize::A4));
    g.Print(*p, false, {720, 720, 720, 720});
    p->EndDoc();
    EXPECT_GT(MediaBoxes(ReadFile(file)).size(), 1u);
}

TEST(Grid, PrintsInsideThePrintableArea) {
    // A grid as wide as several pages (the top movers' twelve columns, the
    // update list's three), its rows over several pages, with no margins or
    // with the list margins, in the largest print font.
    Grid g;
    g.SetCols(12);
    g.SetRows(120);
    for (int c = 1; c <= 12; ++c) {
        g.SetColWidthTwips(c, c == 12 ? 6000 : 1800);
        g.SetText(0, c, "HEADING\nTWO LINES");
        for (int r = 1; r <= 120; ++r) g.SetText(r, c, std::string(40, 'W'));
    }
    for (const bool listMargins : {false, true}) {
        ChartSettingsState cs;
        // As the top movers print: the turn and font first, then the grid
        // within the list margins (the update list: none).
        auto print = [&](IPrinter& p) {
            p.SetOrientation(cs.Orient == 2 ? IPrinter::Orientation::Landscape
                                            : IPrinter::Orientation::Portrait);
            p.SetFont(FontSpec{"Arial", 12, false, false});
            GridMargins m;
            if (listMargins) {
                const double w = p.PageWidthTwips(), h = p.PageHeightTwips();
                const ListPrintArea a = ListPrintAreaOf(cs, w, h);
                m = {a.left, a.top, w - a.left - a.width, h - a.top - a.height};
            }
            g.Print(p, false, m, "Top Movers by Percentage");
        };
        EXPECT_EQ(test::OutsideOnEveryPage(cs, print), std::vector<std::string>{})
            << (listMargins ? "list margins" : "no margins");
    }
}

}  // namespace
}  // namespace vorn
