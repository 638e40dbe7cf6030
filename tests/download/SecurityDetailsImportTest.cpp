/*
 * Exercises the import that turns a comma-separated security details download into three files in
 * the system folder: a label file, fixed-length records sorted by code, and an index from each
 * first character to its first record. ImportSecurityDetails reads the In folder, writes through
 * temporaries, swaps the new set in and marks the download done. CheckSecurityDetails and
 * RemoveStaleTemporaries finish or clear what an interrupted run left. Fault helpers fail or kill
 * the run at each counted file change to check that readers meet one whole set, old or new. A
 * whole-market update reports the outcome on its final status line.
 */
#include "download/SecurityDetailsImport.h"

#include <gtest/gtest.h>

#include <string>

#include "common/Utilities.h"
#include "details/SecurityDetails.h"
#include "download/UpdateRun.h"
#include "download/UpdateStatus.h"
#include "platform/FileSystem.h"
#include "platform/Text.h"
#include "support/FileChangeFaults.h"
#include "support/Faults.h"
#include "support/FakeMainWindow.h"
#include "support/TestContext.h"

namespace vorn {
namespace {

// Keeps only the latest Step line, where the import reports success or failure; range and progress
// calls are ignored.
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
    // mnuFundamtl starts hidden so a test can see the import reveal it, and keep.txt puts an
    // unrelated file in the system folder before any import.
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
    // Records are kDetailsRecordLength long and numbered from 1, and each starts with its
    // six-character code: record 3 starts at 2 * kDetailsRecordLength.
    std::string CodeAt(int n) {
        return Sys(kDetailsFileName).substr(size_t(n - 1) * kDetailsRecordLength, 6);
    }
};

TEST_F(SecurityDetailsImportTest, WritesLabelsSortedRecordsAndIndex) {
    // Column names are trimmed and matched regardless of case to fixed labels, and an unknown one
    // keeps its text. Rows without a comma, with a blank code, or, as here, with a one-character
    // code are dropped.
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

    // The label file starts with the column count, written with a leading blank, then one label a
    // line.
    EXPECT_EQ(Sys(kDetailsHeaderName),
              " 5\r\nCode\r\nDescription\r\nEx Div Date\r\nDiv. Payable  \r\n Odd Name \r\n");
    const std::string vnx = Sys(kDetailsFileName);
    // Only the four usable rows become records, and 1AUX sorts before the codes starting with
    // letters.
    ASSERT_EQ(vnx.size(), 4u * kDetailsRecordLength);
    EXPECT_EQ(CodeAt(1), "1AUX  ");
    EXPECT_EQ(CodeAt(2), "A2M   ");
    EXPECT_EQ(CodeAt(3), "ANZ   ");
    EXPECT_EQ(CodeAt(4), "BHP   ");
    // The details trimmed and blank-filled to 306 characters.
    EXPECT_EQ(vnx.substr(2 * kDetailsRecordLength + 6, 18), "ANZ BANK  ,ORD,,  ");
    // Each index line is a first character and the number of the first record with it: A starts at
    // A2M, record 2, with ANZ sharing it, and B at BHP, record 4.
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
    // Neither download yields a usable row, yet the labels are still written, the details and
    // index files are empty, and the download is marked done.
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
    // With nothing in the In folder, nothing is written and no status is shown.
    ImportSecurityDetails(ctx, status);
    EXPECT_FALSE(t.Exists(sys + kDetailsFileName));
    EXPECT_EQ(status.step, "");

    Download("Code,A\r\nBHP," + std::string(400, 'z') + "\r\n");
    ImportSecurityDetails(ctx, status);
    // A record is the six-character code plus 306 characters of details, so kDetailsRecordLength
    // is 312 here and the 400 characters are cut to 306.
    EXPECT_EQ(Sys(kDetailsFileName), "BHP   " + std::string(306, 'z'));
}

TEST_F(SecurityDetailsImportTest, AFailureLeavesTheOldFilesAndTheDownload) {
    t.WriteFile(sys + kDetailsFileName, "old details");
    t.WriteFile(sys + kDetailsIndexName, "old index");
    t.WriteFile(sys + kDetailsHeaderName, "old header");
    // Besides the old set and the download staying, none of the three temporaries may be left
    // behind.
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
    // These 400 records of 312 characters need 124800 bytes, well over the 20000-byte limit, so
    // writing TEMP.Tmp fails partway.
    for (int i = 0; i < 400; ++i) big += "C" + std::to_string(1000 + i) + ",value\r\n";
    Download(big);
    {
        test::FileSizeLimit limit(20000);
        ImportSecurityDetails(ctx, status);
    }
    oldFilesStay("full disk");
    EXPECT_NE(status.step.find("TEMP.Tmp"), std::string::npos) << status.step;
}

// The three files as readers meet them.
struct DetailsSet {
    std::string details, index, header;
    // Defaulted equality lets a whole set be compared with the old and new sets at once.
    bool operator==(const DetailsSet&) const = default;
};

TEST_F(SecurityDetailsImportTest, AFailureOrAKillAtAnyChangeLeavesOneWholeSet) {
    // The old set from an earlier import; the new download differs in every file.
    Download("Code,SHORTDESCRIPTION\r\nAAA,old one\r\nBBB,old two\r\n");
    // This import builds the old set of two securities.
    ImportSecurityDetails(ctx, status);
    t.ctx.fs().Remove(in + kDetailsDownloadDone);
    Download("Code,SHORTDESCRIPTION,EXDATE\r\nCCC,new,20040301\r\nDDD,new,\r\nEEE,x,\r\n");
    auto inPlace = [&] {
        auto read = [&](const char* name) {
            return t.Exists(sys + name) ? Sys(name) : std::string("(missing)");
        };
        return DetailsSet{read(kDetailsFileName), read(kDetailsIndexName),
                          read(kDetailsHeaderName)};
    };
    const DetailsSet before = inPlace();
    // The whole folder is copied aside so that each faulted run starts from the same files.
    const auto root = t.Host("C:\\derbo");
    const auto start = t.Host("C:\\start");
    test::CopyFolder(root, start);

    // A clean run: its changes counted, and what it leaves.
    int changes = 0;
    {
        // Given no number, the helper fails nothing and counts the file changes the run makes.
        test::FailingFileChange count;
        ImportSecurityDetails(ctx, status);
        changes = count.count();
    }
    const DetailsSet after = inPlace();
    ASSERT_NE(after, before);
    EXPECT_EQ(ctx.download.DetailsImported, "security details imported: 3 securities");
    // The folder as a clean run leaves it; every interrupted run must reach exactly this after
    // recovery and one more import.
    const auto done = test::FolderContents(root);
    ASSERT_GE(changes, 15);  // three files, the journal and the renames

    // The next start and the next run finish whatever a run left.
    auto nextStartAndRun = [&](const std::string& why) {
        // Stale temporaries are removed first, then CheckSecurityDetails settles an interrupted
        // swap, and only then is the set inspected.
        RemoveStaleTemporaries(ctx.fs(), sys);
        CheckSecurityDetails(ctx);
        const DetailsSet found = inPlace();
        EXPECT_TRUE(found == before || found == after) << why;
        EXPECT_TRUE(ctx.shell.DownloadNew) << why;
        ImportSecurityDetails(ctx, status);
        EXPECT_EQ(test::FolderDifferences(done, test::FolderContents(root)), "") << why;
    };

    // Each change is hit twice: once failing, with the run returning normally, and once killed
    // outright, as a crash would leave it.
    for (int k = 1; k <= changes; ++k) {
        const std::string at = "change " + std::to_string(k);
        test::CopyFolder(start, root);
        // Clears the recorded outcome so the checks below see only this run's messages.
        ctx.download = {};
        {
            test::FailingFileChange fail(k);
            ImportSecurityDetails(ctx, status);
            EXPECT_TRUE(fail.failed()) << at;
        }
        // A failure before the new set is in leaves the old one and says so;
        // once it is in, the failure of a tidy-up is not one of the import.
        const DetailsSet found = inPlace();
        if (found == before) {
            EXPECT_EQ(ctx.download.DetailsImported, "") << at;
            EXPECT_NE(ctx.download.DetailsImportProblem.find(
                          "; the previous details stay in place (2 securities)"),
                      std::string::npos)
                << at << ": " << ctx.download.DetailsImportProblem;
            EXPECT_TRUE(t.Exists(in + kDetailsDownloadName)) << at;
        } else {
            EXPECT_EQ(found, after) << at;
            EXPECT_EQ(ctx.download.DetailsImportProblem, "") << at;
        }
        nextStartAndRun(at + " failed");

        test::CopyFolder(start, root);
        // RunKilledAtChange reports whether the run reached change k before it was stopped.
        EXPECT_TRUE(test::RunKilledAtChange(k, [&] { ImportSecurityDetails(ctx, status); })) << at;
        nextStartAndRun(at + " killed");
    }
    // One past the count is never reached, which confirms that the count covers the whole clean
    // run.
    EXPECT_FALSE(test::RunKilledAtChange(changes + 1, [&] { ImportSecurityDetails(ctx, status); }));
}

TEST_F(SecurityDetailsImportTest, TheUpdatesFinalLineSaysWhichDetailsAreInPlaceOnce) {
    ctx.shell.UpdateAll = false;
    auto update = [&](const std::string& day) {
        // Each call writes a one-line day file, runs the whole-market update for it with the year
        // 2026, and returns the final Step line.
        const UpdateRequest request{ctx.shell.DLPath + day + ".d", "15/9/98", false};
        t.WriteFile(request.file, "BHP,19980915,1,1,1,1,1,0\r\n");
        UpdateTally tally;
        const UpdateRunResult r = UpdateWholeMarket(ctx, status, request, tally, 2026);
        EXPECT_TRUE(r.finished);
        EXPECT_NE(status.step.find(" Data files updated with "), std::string::npos) << status.step;
        return status.step;
    };

    Download("");
    // With no earlier import, the message also says that no details are in place at all.
    EXPECT_NE(update("15SEP98").find("security details not imported: " + in +
                                     kDetailsDownloadName +
                                     " line 1: no column names; no security details are in place"),
              std::string::npos)
        << status.step;

    // The next import clears the failure and names what it put in place.
    Download("Code,A\r\nBHP,x\r\nANZ,y\r\n");
    std::string line = update("16SEP98");
    EXPECT_EQ(line.find("not imported"), std::string::npos) << line;
    EXPECT_NE(line.find("; security details imported: 2 securities"), std::string::npos) << line;

    // A later run without a download says nothing of the details.
    line = update("17SEP98");
    EXPECT_EQ(line.find("security details"), std::string::npos) << line;

    // A failure names the details that stay.
    Download("");
    line = update("18SEP98");
    EXPECT_NE(line.find("; the previous details stay in place (2 securities)"), std::string::npos)
        << line;
    ctx.shell.DataService = 2;  // a run of another service repeats nothing
    t.ctx.fs().Remove(in + kDetailsDownloadName);
    ctx.shell.UpdateAll = true;
    line = update("19SEP98");
    EXPECT_EQ(line.find("security details"), std::string::npos) << line;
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
