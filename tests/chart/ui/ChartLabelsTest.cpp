// The chart's labels in the program's own fonts: the volume labels of every
// security of the demo market stand inside the picture.
#include <gtest/gtest.h>

#include <string>

#include "chart/ChartDrawer.h"
#include "chart/DrawingRecord.h"
#include "datafiles/NameFile.h"
#include "platform/Text.h"
#include "platform/qt/QtPicture.h"
#include "support/DemoChartFolder.h"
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

}  // namespace
}  // namespace vorn
