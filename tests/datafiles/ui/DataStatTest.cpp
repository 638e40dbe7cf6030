// The data check's menu command and its report window.
#include "datafiles/ui/DataStat.h"

#include <gtest/gtest.h>

#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <map>
#include <memory>

#include "datafiles/NameFile.h"
#include "datafiles/PriceFile.h"
#include "platform/Text.h"
#include "support/FakeMainWindow.h"
#include "support/RecordingPicture.h"
#include "support/TestContext.h"
#include "support/qt/FakeMenuHost.h"
#include "support/qt/WindowChecks.h"

namespace vorn {
namespace {

const std::string kData = "C:\\vornwin\\data\\";

// A recording printer that hands its printed texts over when it goes.
struct KeptPrinter : test::RecordingPicture {
    explicit KeptPrinter(std::vector<std::string>& out) : RecordingPicture(768, 1056), out_(out) {}
    ~KeptPrinter() override { out_ = Texts(); }
    std::vector<std::string>& out_;
};

struct DataStatWindow : ::testing::Test {
    test::TestContext t;
    Context& ctx = t.ctx;
    test::FakeMenuHost host;
    std::map<std::string, std::function<void()>>& handlers = host.handlers;
    std::unique_ptr<QWidget>& shown = host.shown;
    test::FakeMainWindow main;
    int printDialogs = 0;
    // The menu locking and its restoring (which shows the main window).
    const int& locks = main.locks;
    const int& restores = main.shows;

    DataStatWindow() {
        t.UseDefaultFolders();
        ctx.shell.MainWindow = &main;
        WireDataCheckMenu(ctx, host);

        std::vector<NameRecord> names;
        for (const char* code : {"AAA", "BBB", "CCC"}) {
            NameRecord r;
            r.Code = PadField(code, 6);
            names.push_back(r);
            PriceRecord p;
            p.Date = "20040105";
            p.Close = 1;  // one day without volume: listed with a negative number of days
            t.WriteFile(kData + code + ".WDT", EncodeRecords(std::vector<PriceRecord>{p}));
        }
        t.WriteFile(kData + "Names.dat", EncodeRecords(names));
    }
    // The report, its Print dialog answered with one copy.
    DataStat* Report() {
        auto* w = qobject_cast<DataStat*>(shown.get());
        if (w)
            w->printCommand.ShowPrintDialog = [this] {
                ++printDialogs;
                ctx.shell.CancelRequested = false;
                ctx.shell.PrintCopies = 1;
            };
        return w;
    }
};

TEST_F(DataStatWindow, AnEmptyAnswerRunsNothing) {
    t.messages.Input("");
    handlers.at("mnuDataCk")();
    EXPECT_EQ(locks, 1);
    EXPECT_EQ(restores, 1);
    EXPECT_FALSE(shown);
    EXPECT_EQ(ctx.shell.CallerCode, Caller::None);
}

TEST_F(DataStatWindow, TabFollowsTheScreen) {
    t.messages.Input("-1");
    handlers.at("mnuDataCk")();
    ASSERT_TRUE(Report());
    EXPECT_TRUE(test::TabOrderFollowsScreen(*Report()));
}

TEST_F(DataStatWindow, EditRemoveAndPrint) {
    t.messages.Input("-1");
    handlers.at("mnuDataCk")();
    DataStat* w = Report();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), "Checking Data Files");
    ASSERT_EQ(w->List1->count(), 4);
    EXPECT_TRUE(w->Command1->isEnabled());
    EXPECT_TRUE(w->Command2->isEnabled());
    EXPECT_TRUE(w->Command3->isEnabled());
    EXPECT_FALSE(w->Command4->isEnabled());
    EXPECT_TRUE(w->Cancel->isHidden());

    // Clicks do nothing until "Edit List".
    w->List1_Click(0);
    EXPECT_EQ(w->List1->count(), 4);
    w->Command3_Click();
    EXPECT_EQ(t.messages.shown.back().title, "Edit List and Remove");
    EXPECT_TRUE(w->Command4->isEnabled());
    w->List1_Click(0);  // AAA stays
    EXPECT_EQ(w->List1->count(), 3);

    // The report prints from the list as it stands; the font is asked for first.
    std::vector<std::string> printed, order;
    w->printCommand.MakePrinter = [&](int) -> std::unique_ptr<IPrinter> {
        return std::make_unique<KeptPrinter>(printed);
    };
    w->printCommand.ChooseFont = [&](const FontChoice&) -> std::optional<ChosenFont> {
        order.push_back(printed.empty() ? "font before printing" : "font after printing");
        return ChosenFont{"Courier", 9, false, false};
    };
    w->Command2_Click();
    EXPECT_EQ(printDialogs, 1);
    EXPECT_EQ(order, std::vector<std::string>{"font before printing"});
    ASSERT_EQ(printed.size(), 6u);
    EXPECT_EQ(printed[3], "BBB.WDT No volume and price movement for 1 days");

    t.messages.Answer(mb::No);
    w->Command4_Click();
    EXPECT_FALSE(w->Command4->isEnabled());
    EXPECT_TRUE(t.Exists(kData + "BBB.WDT"));

    w->Command3_Click();
    t.messages.Answer(mb::Yes);
    w->Command4_Click();
    EXPECT_TRUE(t.Exists(kData + "AAA.WDT"));
    EXPECT_TRUE(t.Exists(kData + "BBB.old"));
    EXPECT_TRUE(t.Exists(kData + "CCC.old"));
    EXPECT_EQ(NameRecordCount(ctx.fs(), kData + "Names.dat"), 1);
    EXPECT_EQ(restores, 1);  // the window closed and gave the menus back
}

}  // namespace
}  // namespace vorn
