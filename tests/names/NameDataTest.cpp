// The check of the name file against the price files: its questions and
// latches, the sort that drops flagged entries, the entries it adds.
#include <gtest/gtest.h>

#include <deque>

#include "datafiles/ChartLists.h"
#include "datafiles/NameFile.h"
#include "datafiles/RecordIO.h"
#include "names/NameData.h"
#include "support/RecordBytes.h"
#include "support/TestContext.h"

namespace vorn {
namespace {

// PctAbove is set to ten times the category so a kept record can be recognised by that field after
// the sort.
NameRecord Rec(const std::string& code, int cat, int type = 4) {
    NameRecord r;
    r.Code = PadField(code, 6);
    r.Category = static_cast<std::int16_t>(cat);
    r.RecType = static_cast<std::int16_t>(type);
    r.PctAbove = static_cast<std::int16_t>(cat * 10);
    return r;
}

struct NameDataTest : ::testing::Test {
    test::TestContext t;
    Context& ctx = t.ctx;
    std::string path;
    std::deque<int> answers;
    std::vector<std::string> asked;
    NameDataView view;
    int removalOn = 0;

    NameDataTest() {
        t.UseDefaultFolders();
        path = NameFilePath(ctx.shell.ChtData);
        // Each question is logged as heading and message; answers come from the queue in order,
        // and Yes once it is empty.
        view.ask = [this](const std::string& m, const std::string& h) {
            asked.push_back(h + ": " + m);
            const int a = answers.empty() ? yestoall::Yes : answers.front();
            if (!answers.empty()) answers.pop_front();
            return a;
        };
        // Counts how often the removal label is switched on.
        view.removalLabel = [this](bool on) { removalOn += on; };
        view.addLabel = [](bool) {};
        view.showCode = [](const std::string&) {};
    }
    void Prices(const std::vector<std::string>& files) {
        for (const std::string& f : files) t.WriteFile(ctx.shell.ChtData + f, "");
    }
    std::vector<std::string> Codes() {
        std::vector<std::string> out;
        for (const NameRecord& r : ReadNameFile(ctx.fs(), path)) out.push_back(Trim(r.Code));
        return out;
    }
};

TEST_F(NameDataTest, EntriesWithoutPriceFilesGoInCategoryOrder) {
    RewriteRecords(ctx.fs(), path,
                   std::vector<NameRecord>{Rec("CCC", 9), Rec("GONE1", 1), Rec("BHP", 5),
                                           Rec("GONE2", 2), Rec("ANZ", 5), Rec("GONE3", 3)});
    // Price file names match codes whatever their case, so bhp.wdt covers BHP.
    Prices({"bhp.wdt", "ANZ.WDT", "CCC.WDT"});
    t.WriteFile(ctx.shell.ChtData + "SubListA.Dat", test::ChartListBytes({{3, "BHP   "}, {1, "CCC   "}}));
    answers = {yestoall::Yes, yestoall::No};  // GONE1 yes, GONE2 no, GONE3 yes
    EXPECT_EQ(CheckNameDataFiles(ctx, view), NameDataEnd::Completed);

    ASSERT_EQ(asked.size(), 3u);
    EXPECT_EQ(asked[0], "No Data File: Name File Entry exists for GONE1 but NO Data file.\r\n\r\n"
                        "Remove entry ?");
    // GONE1 and GONE3 are removed and the rest sorted by category, GONE2 at 2 first; ANZ and BHP
    // share category 5 and come out in code order. The chart list's record numbers move with them:
    // BHP stays 3 while CCC goes from 1 to 4.
    EXPECT_EQ(Codes(), (std::vector<std::string>{"GONE2", "ANZ", "BHP", "CCC"}));
    // Every byte of a kept record stays, the flag included.
    EXPECT_EQ(ReadNameFile(ctx.fs(), path)[2].PctAbove, 50);
    // The backup holds the six records from before the check, 96 bytes each.
    EXPECT_EQ(t.ReadFile(ctx.shell.ChtData + "names.bak").size(), 6u * 96);
    // The chart lists follow the records.
    EXPECT_EQ(t.ReadFile(ctx.shell.ChtData + "SubListA.Dat"),
              test::ChartListBytes({{3, "BHP   "}, {4, "CCC   "}}));
    // One switch-on for each of the three removal questions.
    EXPECT_EQ(removalOn, 3);
}

TEST_F(NameDataTest, YesToAllLatchesPerPhaseAndAddsNewEntries) {
    RewriteRecords(ctx.fs(), path,
                   std::vector<NameRecord>{Rec("OLD1", 1), Rec("OLD2", 1), Rec("BHP", 1)});
    Prices({"BHP.WDT", "NEW1.WDT", "NEW2.WDT", "new3.wdt", "TOOLONGNAME.WDT"});
    // YesToAll on OLD1 also removes OLD2 without a question, but the additions are asked afresh:
    // Yes for NEW1, No for NEW2, Yes for NEW3.
    answers = {yestoall::YesToAll, yestoall::Yes, yestoall::No, yestoall::Yes};
    EXPECT_EQ(CheckNameDataFiles(ctx, view), NameDataEnd::Completed);
    // One removal question, then three additions asked one by one.
    ASSERT_EQ(asked.size(), 4u);
    EXPECT_EQ(asked[1], "No Name File Entry: Data file exists for NEW1 but NO Name file "
                        "entry.\r\n\r\nAdd entry ?");
    // new3.wdt comes in as NEW3; TOOLONGNAME.WDT is never asked about.
    EXPECT_EQ(Codes(), (std::vector<std::string>{"BHP", "NEW1", "NEW3"}));
    const NameRecord added = ReadNameFile(ctx.fs(), path)[1];
    // An added entry gets type 4, category 1, Reserved 0.05 and a blank name.
    EXPECT_EQ(added.RecType, 4);
    EXPECT_EQ(added.Category, 1);
    EXPECT_EQ(added.Reserved, 0.05f);
    EXPECT_EQ(added.Name, std::string(35, ' '));
    // The names that cannot be codes are named once.
    ASSERT_EQ(t.messages.Texts().size(), 1u);
    EXPECT_NE(t.messages.Texts()[0].find("TOOLONGNAME.WDT"), std::string::npos);
}

TEST_F(NameDataTest, CancelKeepsTheFlagsSetSoFarWithoutASort) {
    RewriteRecords(ctx.fs(), path,
                   std::vector<NameRecord>{Rec("ZZZ", 1), Rec("GONE1", 1), Rec("GONE2", 1)});
    Prices({"ZZZ.WDT", "NEW1.WDT"});
    // GONE1 is answered Yes and GONE2 Cancel, which ends the check there.
    answers = {yestoall::Yes, yestoall::Cancel};
    EXPECT_EQ(CheckNameDataFiles(ctx, view), NameDataEnd::Cancelled);
    const std::vector<NameRecord> recs = ReadNameFile(ctx.fs(), path);
    ASSERT_EQ(recs.size(), 3u);
    // The Yes is already stored as a flag on GONE1 while GONE2 keeps 0; with no sort there is no
    // backup either.
    EXPECT_EQ(recs[1].Flag, 1);
    EXPECT_EQ(recs[2].Flag, 0);
    EXPECT_FALSE(t.Exists(ctx.shell.ChtData + "names.bak"));
    EXPECT_FALSE(t.taskBox.shown);
}

TEST_F(NameDataTest, AFolderWithoutPriceFilesCompletesWithItsNotice) {
    RewriteRecords(ctx.fs(), path, std::vector<NameRecord>{Rec("AAA", 1)});
    // With no price files at all, AAA's removal is declined and only the completion notice is
    // shown.
    answers = {yestoall::No};
    EXPECT_EQ(CheckNameDataFiles(ctx, view), NameDataEnd::Completed);
    EXPECT_EQ(t.messages.Texts(), (std::vector<std::string>{" Checking complete "}));
    EXPECT_EQ(t.messages.shown[0].title, "VORN ");
    EXPECT_EQ(Codes(), (std::vector<std::string>{"AAA"}));
}

}  // namespace
}  // namespace vorn
