// The manual adjustment's steps on a small market: choosing the security,
// finding the event record, applying and removing adjustments.
#include <gtest/gtest.h>

#include "adjust/ManualAdjust.h"
#include "datafiles/NameFile.h"
#include "platform/Messages.h"
#include "support/Faults.h"
#include "support/RecordBytes.h"
#include "support/TestContext.h"

namespace vorn {
namespace {

using test::PriceDay;
using test::PriceRecordAt;

// The name file holds ADV of type 3, BHP of type 4, XAO of type 5, VOL of type 1 and RIO of type
// 4, and only BHP has a price file.
struct ManualAdjustFixture : ::testing::Test {
    test::TestContext t;
    Context& ctx = t.ctx;
    ManualAdjustState st;
    std::string data;

    ManualAdjustFixture() {
        t.UseDefaultFolders();
        data = ctx.shell.ChtData;
        t.WriteFile(data + "Names.dat", test::NameRecordBytes("ADV", 3) +
                                            test::NameRecordBytes("BHP", 4, "BHP LIMITED") +
                                            test::NameRecordBytes("XAO", 5) +
                                            test::NameRecordBytes("VOL", 1) +
                                            test::NameRecordBytes("RIO", 4));
        std::string prices;
        // Record n is dated 19930300 + n, so dates run from 19930301 to 19930400 as plain numbers.
        // The close of 1.2345, high of 1.5 and low of 1.0 make rescaled values easy to check.
        for (int n = 1; n <= 100; ++n)
            prices += PriceDay(std::to_string(19930300 + n), 1.2345f, 1.5f, 1.0f, 1.2345f, n);
        t.WriteFile(data + "BHP.WDT", prices);
    }
};

TEST_F(ManualAdjustFixture, ChoosingTheSecurity) {
    // ADV is type 3 and is skipped, so the first eligible entry is BHP at name record 2.
    ASSERT_TRUE(ShowFirstEligible(ctx, st));
    EXPECT_EQ(st.CurCode, "BHP   ");
    EXPECT_EQ(st.DataFile, data + "BHP.WDT");
    EXPECT_EQ(st.CurNameRec, 2);

    // The search trims the code, upper-cases it and pads it to six characters.
    SearchAdjustCode(ctx, st, " rio");
    EXPECT_EQ(st.CurCode, "RIO   ");
    StepAdjustEntry(ctx, st, +1);  // wraps past the end to the first eligible
    EXPECT_EQ(st.CurCode, "BHP   ");
    StepAdjustEntry(ctx, st, -1);  // wraps back to the last
    EXPECT_EQ(st.CurCode, "RIO   ");
    // Stepping back from RIO at entry 5 passes over VOL at entry 4 and shows XAO at entry 3.
    StepAdjustEntry(ctx, st, -1);  // skips the type 1 entry
    EXPECT_EQ(st.CurCode, "XAO   ");

    // The type 3 entry is refused with a message, and the state then shows BHP rather than XAO.
    SearchAdjustCode(ctx, st, "adv");
    EXPECT_EQ(t.messages.Texts(),
              std::vector<std::string>{" Only Record Types 4 and 5 can be adjusted"});
    EXPECT_EQ(t.messages.shown[0].title, "Adjust Data");
    EXPECT_EQ(st.CurCode, "BHP   ");

    // An unknown code keeps the security; the arrows start from the ends.
    SearchAdjustCode(ctx, st, "QQQ");
    EXPECT_EQ(st.CurCode, "BHP   ");
    StepAdjustEntry(ctx, st, +1);
    EXPECT_EQ(st.CurCode, "BHP   ");
    SearchAdjustCode(ctx, st, "QQQ");
    StepAdjustEntry(ctx, st, -1);
    EXPECT_EQ(st.CurCode, "RIO   ");

    // A name file without shares or indices: nothing shown, the arrows end.
    t.WriteFile(data + "Names.dat", test::NameRecordBytes("ADV", 3));
    ManualAdjustState none;
    // A fresh state over a name file with no eligible entry shows nothing, and stepping leaves the
    // code empty.
    EXPECT_FALSE(ShowFirstEligible(ctx, none));
    StepAdjustEntry(ctx, none, +1);
    EXPECT_EQ(none.CurCode, "");
}

TEST_F(ManualAdjustFixture, FindingApplyingAndRemoving) {
    ShowFirstEligible(ctx, st);
    // A date between records: the earlier one, with its message.
    EXPECT_TRUE(FindAdjustRecord(ctx, st, "19930350", "20/3/93"));
    EXPECT_EQ(st.CurRecNo, 50);
    EXPECT_TRUE(t.messages.Texts().empty());
    // 19930399x falls between records 99 and 100, so record 99 is taken and the message quotes the
    // given text.
    EXPECT_TRUE(FindAdjustRecord(ctx, st, "19930399x", "2/10/93"));
    ASSERT_EQ(t.messages.Texts().size(), 1u);
    EXPECT_EQ(t.messages.Texts()[0].substr(0, 34), "No close price on file for 2/10/93");
    // Before record 2: nothing chosen, silently.
    EXPECT_FALSE(FindAdjustRecord(ctx, st, "19930301", "1/3/93"));
    EXPECT_FALSE(HasChosenRecord(st));
    EXPECT_FALSE(ApplyManualAdjustment(ctx, st, 0.8f, "bi1:4"));

    FindAdjustRecord(ctx, st, "19930390", "30/3/93");
    ChooseAdjustLine(st, 0);
    EXPECT_EQ(st.CurRecNo, 70);
    EXPECT_EQ(AdjustLineDate(st, 0), "70/3/93");  // the dates are numbers, not days
    // Another security shown since: the chosen record is not its own.
    SearchAdjustCode(ctx, st, "RIO");
    EXPECT_FALSE(HasChosenRecord(st));
    SearchAdjustCode(ctx, st, "BHP");
    FindAdjustRecord(ctx, st, "19930350", "20/3/93");
    ChooseAdjustLine(st, 20);
    EXPECT_EQ(ChosenClose(ctx, st), 1.2345f);

    t.messages.shown.clear();
    ASSERT_TRUE(ApplyManualAdjustment(ctx, st, 0.8f, "bi1:4"));
    EXPECT_EQ(t.messages.Texts(), std::vector<std::string>{"Adjustments made to\nBHP   "});
    EXPECT_EQ(t.messages.shown[0].title, "Data Adjustments");
    // 0.8 x 1.2345 rounds to 0.9876. The chosen record is then cleared, so another apply needs a
    // new choice.
    EXPECT_EQ(PriceRecordAt(t.ReadFile(st.DataFile), 50).Close, 0.9876f);
    EXPECT_EQ(st.CurRecNo, 0);

    FindAdjustRecord(ctx, st, "19930380", "");
    ApplyManualAdjustment(ctx, st, 0.5f, "ss2:1");
    t.messages.shown.clear();
    t.messages.Answer(mb::No);
    // The adjustment on record 80 is undone first, and the user is asked whether to go on.
    // Answering No keeps record 50's factor.
    RemoveAdjustments(ctx, st);
    EXPECT_EQ(t.messages.Texts(),
              std::vector<std::string>{"Latest adjustment removed for BHP   \nRemove next adjustment ?"});
    EXPECT_EQ(t.messages.shown[0].style, mb::YesNo);
    EXPECT_EQ(PriceRecordAt(t.ReadFile(st.DataFile), 80).AdjFactor, 0);
    EXPECT_EQ(PriceRecordAt(t.ReadFile(st.DataFile), 50).AdjFactor, 0.8f);
    t.messages.shown.clear();
    RemoveAdjustments(ctx, st);
    EXPECT_EQ(t.messages.Texts(), std::vector<std::string>{"Latest adjustment removed for BHP   "});
    t.messages.shown.clear();
    RemoveAdjustments(ctx, st);
    EXPECT_EQ(t.messages.Texts(), std::vector<std::string>{"File has not previously been adjusted"});
    EXPECT_EQ(t.messages.shown[0].title, "Remove Adjustments");
}

TEST_F(ManualAdjustFixture, AFailedNotesRewriteIsReported) {
    ShowFirstEligible(ctx, st);
    const std::string notes = ctx.shell.ChtMiscFolder + "BHP.txt";
    t.WriteFile(notes, "T,8.25,19930301,4.00,Note,27\r\n");
    const std::string prices = t.ReadFile(st.DataFile);
    FindAdjustRecord(ctx, st, "19930350", "");
    {
        test::RefusingFolder refusing(t.Host(ctx.shell.ChtMiscFolder));
        // RefusingFolder cannot be set up on every host, so the test is skipped where it is not
        // available.
        if (!refusing.active()) GTEST_SKIP() << "no way to refuse writes here";
        // The notes cannot be written: nothing is, and no success is shown.
        EXPECT_FALSE(ApplyManualAdjustment(ctx, st, 0.5f, "ss2:1"));
        ASSERT_EQ(t.messages.Texts().size(), 1u);
        EXPECT_NE(t.messages.Texts()[0].find(ctx.shell.ChtMiscFolder + "BHP.Txt.pending could not be written"),
                  std::string::npos);
        EXPECT_EQ(t.ReadFile(notes), "T,8.25,19930301,4.00,Note,27\r\n");
        EXPECT_EQ(t.ReadFile(st.DataFile), prices);
    }
    // The same adjustment again, the folder writable: done once.
    ASSERT_TRUE(ApplyManualAdjustment(ctx, st, 0.5f, "ss2:1"));
    EXPECT_EQ(t.messages.Texts().back(), "Adjustments made to\nBHP   ");
    EXPECT_EQ(t.ReadFile(notes).substr(0, 20), "T,8.25,19930301,2.00");
    EXPECT_EQ(PriceRecordAt(t.ReadFile(st.DataFile), 50).AdjFactor, 0.5f);
}

}  // namespace
}  // namespace vorn
