// MAKE ADJUSTMENTS from the maintenance list window opened by its menu item:
// the rows applied, the applied ones gone from grid and file, a skipped one
// left with its reason, the count in the status line.
#include <gtest/gtest.h>

#include <QLabel>

#include "adjust/ui/AdjList.h"
#include "adjust/ui/AdjustMenu.h"
#include "platform/qt/QtConvert.h"
#include "support/FakeMainWindow.h"
#include "support/RecordBytes.h"
#include "support/TestContext.h"
#include "support/qt/FakeMenuHost.h"

namespace vorn {
namespace {

TEST(AdjListRun, MakeAdjustmentsAppliesTheListFromTheWindow) {
    test::TestContext t;
    Context& ctx = t.ctx;
    test::FakeMainWindow main;
    t.UseDefaultFolders();
    ctx.shell.MainWindow = &main;
    ctx.shell.DataService = 1;
    const std::string data = ctx.shell.ChtData;
    std::string prices;
    for (int d = 1; d <= 10; ++d)
        prices += test::PriceDay(std::to_string(20040300 + d), 2, 2, 2, 2, d);
    t.WriteFile(data + "ABC.WDT", prices);
    t.WriteFile(data + "Names.dat", test::NameFileBytes({"ABC", "XYZ"}));
    t.WriteFile(data + "Adjust.Lst",
                "BI,ABC,SUM,,Y,05MAR04,1,4,,\r\nDC,XYZ,SUM,,Y,05MAR04,,,,\r\n"
                "DI,QQQ,SUM,,Y,05MAR04,,,5,\r\nEN,ABC,SUM,,N,05MAR04,,,,\r\n");

    test::FakeMenuHost host;
    WireAdjustMenu(ctx, host);
    host.handlers["mnuAdjExBtn"]();
    auto* w = qobject_cast<AdjList*>(host.shown.get());
    ASSERT_NE(w, nullptr);
    w->setAttribute(Qt::WA_DeleteOnClose, false);
    w->muAdj->trigger();

    EXPECT_EQ(test::PriceRecordAt(t.ReadFile(data + "ABC.WDT"), 4).AdjFactor, 0.8f);
    EXPECT_EQ(t.ReadFile(data + "Names.dat"), test::NameFileBytes({"ABC"}));
    EXPECT_EQ(t.ReadFile(data + "Adjust.Lst"),
              "DI,QQQ,SUM,,N,05MAR04,,,5,no price file,\r\nEN,ABC,SUM,,N,05MAR04,,,,,\r\n");
    ASSERT_EQ(w->SS1->Rows(), 2);
    EXPECT_EQ(w->SS1->Text(1, 10), "no price file");
    EXPECT_EQ(FromQString(w->Label1->text()),
              "Adjustments completed: 2 applied; 1 skipped (reason in the last column)");
    EXPECT_TRUE(t.messages.shown.empty());
}

}  // namespace
}  // namespace vorn
