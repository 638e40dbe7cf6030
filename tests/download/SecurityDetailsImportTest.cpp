#include "download/SecurityDetailsImport.h"

#include <gtest/gtest.h>

#include <string>

#include "details/SecurityDetails.h"
#include "download/UpdateLinks.h"
#include "download/UpdateRun.h"
#include "download/UpdateStatus.h"
#include "platform/Text.h"
#include "support/Faults.h"
#include "support/FakeMainWindow.h"
#include "support/TestContext.h"

namespace vorn {
namespace {

struct LastStatus : IUpdateStatus {
    std::string step;
    void Show(StatusLine line, const std::string& text) override {
        if (line == StatusLine::Step) step = text;
    }
    void SetProgressRange(int, int) override {}
    void SetProgress(int) override {}
    void ShowProgress(bool) override {}
};

struct SecurityDetailsImportTest : ::testing::Test {
    test::TestContext t;
    Context& ctx = t.ctx;
    LastStatus status;
    test::FakeMainWindow main;
    const std::string in = "C:\\derbo\\In\\";
    const std::string sys = "C:\\derbo\\System\\";
    SecurityDetailsImportTest() {
        t.UseDefaultFolders();
        ctx.shell.DataService = 1;
        ctx.shell.DownloadInFolder = in;
        ctx.shell.DownloadSystemFolder = sys;
        ctx.shell.MainWindow = &main;
        main.SetMenuVisible("mnuFundamtl", false);
        t.WriteFile(sys + "keep.txt", "");
    }
    void Download(const std::string& text) { t.WriteFile(in + kDetailsDownloadName, text); }
    std::string Sys(const std::string& name) { return t.ReadFile(sys + name); }
    std::string CodeAt(int n) {
        return Sys(kDetailsFileName).substr(size_t(n - 1) * kDetailsRecordLength, 6);
    }
};

TEST_F(SecurityDetailsImportTest, WritesLabelsSortedRecordsAndIndex) {
    Download(
        "Code,SHORTDESCRIPTION, exdate ,DIVIDENDPAYABLEDATE, Odd Name \r\n"
        "BHP,BHP BILLITON LTD,ORD,20040315,x\r\n"
        "ANZ ,  ANZ BANK  ,ORD,,\r\n"
        "A2M,A2 MILK,ORD,,\r\n"
        "1AUX,AUX ONE,ORD,,\r\n"
        "X,one character code\r\n"
        "no comma here\r\n"
        "   ,blank code\r\n");
    ImportSecurityDetails(ctx, status);

    EXPECT_EQ(Sys(kDetailsHeaderName),
              " 5\r\nCode\r\nDescription\r\nEx Div Date\r\nDiv. Payable  \r\n Odd Name \r\n");
    const std::string vnx = Sys(kDetailsFileName);
    ASSERT_EQ(vnx.size(), 4u * kDetailsRecordLength);
    EXPECT_EQ(CodeAt(1), "1AUX  ");
    EXPECT_EQ(CodeAt(2), "A2M   ");
    EXPECT_EQ(CodeAt(3), "ANZ   ");
    EXPECT_EQ(CodeAt(4), "BHP   ");
    // The details trimmed and blank-filled to 306 characters.
    EXPECT_EQ(vnx.substr(2 * kDetailsRecordLength + 6, 18), "ANZ BANK  ,ORD,,  ");
    EXPECT_EQ(Sys(kDetailsIndexName), "1,1\r\nA,2\r\nB,4\r\n");

    // Imported once; the main menu offers the table at once.
    EXPECT_FALSE(t.Exists(in + kDetailsDownloadName));
    EXPECT_TRUE(t.Exists(in + kDetailsDownloadDone));
    EXPECT_FALSE(t.Exists(sys + "TEMP.Tmp"));
    EXPECT_TRUE(ctx.shell.DownloadNew);
    EXPECT_TRUE(main.MenuVisible("mnuFundamtl"));
    EXPECT_EQ(ctx.download.DetailsImportProblem, "");
}

TEST_F(SecurityDetailsImportTest, HeaderOnlyAndBlankCodesGiveEmptyFiles) {
    for (const char* text : {"Code,SHORTDESCRIPTION\r\n", "Code,SHORTDESCRIPTION\r\n  ,blank\r\n"}) {
        Download(text);
        ImportSecurityDetails(ctx, status);
        EXPECT_EQ(Sys(kDetailsHeaderName), " 2\r\nCode\r\nDescription\r\n");
        EXPECT_EQ(Sys(kDetailsFileName), "") << text;
        EXPECT_EQ(Sys(kDetailsIndexName), "") << text;
        EXPECT_TRUE(t.Exists(in + kDetailsDownloadDone));
    }
}

TEST_F(SecurityDetailsImportTest, LongDetailsAreCutAndMissingDownloadDoesNothing) {
    ImportSecurityDetails(ctx, status);
    EXPECT_FALSE(t.Exists(sys + kDetailsFileName));
    EXPECT_EQ(status.step, "");

    Download("Code,A\r\nBHP," + std::string(400, 'z') + "\r\n");
    ImportSecurityDetails(ctx, status);
    EXPECT_EQ(Sys(kDetailsFileName), "BHP   " + std::string(306, 'z'));
}

TEST_F(SecurityDetailsImportTest, AFailureLeavesTheOldFilesAndTheDownload) {
    t.WriteFile(sys + kDetailsFileName, "old details");
    t.WriteFile(sys + kDetailsIndexName, "old index");
    t.WriteFile(sys + kDetailsHeaderName, "old header");
    auto oldFilesStay = [&](const char* why) {
        EXPECT_EQ(Sys(kDetailsFileName), "old details") << why;
        EXPECT_EQ(Sys(kDetailsIndexName), "old index") << why;
        EXPECT_EQ(Sys(kDetailsHeaderName), "old header") << why;
        EXPECT_TRUE(t.Exists(in + kDetailsDownloadName)) << why;
        EXPECT_FALSE(t.Exists(sys + "TEMP.Tmp")) << why;
        EXPECT_FALSE(t.Exists(sys + "Sdix1.tmp")) << why;
        EXPECT_FALSE(t.Exists(sys + "STKHeader.tmp")) << why;
    };

    // No header line at all: the file and line are named.
    Download("");
    ImportSecurityDetails(ctx, status);
    oldFilesStay("empty download");
    EXPECT_NE(status.step.find(in + kDetailsDownloadName + " line 1"), std::string::npos)
        << status.step;
    EXPECT_NE(ctx.download.DetailsImportProblem, "");

    // The details file cannot be written whole (a full disk midway).
    std::string big = "Code,A\r\n";
    for (int i = 0; i < 400; ++i) big += "C" + std::to_string(1000 + i) + ",value\r\n";
    Download(big);
    {
        test::FileSizeLimit limit(20000);
        ImportSecurityDetails(ctx, status);
    }
    oldFilesStay("full disk");
    EXPECT_NE(status.step.find("TEMP.Tmp"), std::string::npos) << status.step;
}

TEST_F(SecurityDetailsImportTest, TheUpdatesFinalLineRepeatsAFailedImport) {
    ctx.shell.UpdateAll = false;
    ctx.download.DLFile = ctx.shell.DLPath + "15SEP98.d";
    ctx.download.DLDate = "15/9/98";
    ctx.download.MoreFilesFollow = false;
    t.WriteFile(ctx.download.DLFile, "BHP,19980915,1,1,1,1,1,0\r\n");
    Download("");
    UpdateLinks links;
    links.ImportSecurityDetails = ImportSecurityDetails;
    UpdateTally tally;
    const UpdateRunResult r = UpdateWholeMarket(ctx, status, links, tally, 2026);
    EXPECT_TRUE(r.finished);
    EXPECT_NE(status.step.find(" Data files updated with "), std::string::npos) << status.step;
    EXPECT_NE(status.step.find("security details not imported: " + in + kDetailsDownloadName +
                               " line 1"),
              std::string::npos)
        << status.step;
}

TEST(SecurityDetailsFilesTest, TooManySecuritiesIsRefusedWithItsLine) {
    std::string text = "Code,A\n";
    for (int i = 0; i <= 32767; ++i) text += "C" + std::to_string(i) + ",x\n";
    const SecurityDetailsFiles f = BuildSecurityDetailsFiles(text);
    EXPECT_EQ(f.line, 32769);
    EXPECT_NE(f.problem, "");
}

}  // namespace
}  // namespace vorn
