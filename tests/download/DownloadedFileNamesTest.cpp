/*
 * Checks how downloaded day files are recognised, renamed and listed. StandardDownloadName turns
 * other dated forms into the DDMMMYY.d name, and DownloadSortKey and SortedListEntries order
 * entries by full date. DownloadDateOf reads a d/m/yy date from a name. CheckDLFileNames walks the
 * download folder through a test context, renames first when the data service calls for it, and
 * reports through message boxes. The listing tests share a fixture with a fake main window so they
 * can check the menus, and they pass kThisYear so two-digit years resolve the same on every run.
 */
#include <gtest/gtest.h>

#include "download/DownloadedFileNames.h"
#include "support/FakeMainWindow.h"
#include "support/FileChangeFaults.h"
#include "support/TestContext.h"

namespace vorn {
namespace {

// Fixed so the century chosen for a two-digit year does not move with the clock: with 2026, year
// 29 is read as 2029 and year 30 as 1930.
constexpr int kThisYear = 2026;

TEST(DownloadedFileNamesTest, OtherFormsBecomeStandardNames) {
    const struct {
        const char* name;
        const char* form;
        const char* standard;  // "" when the file keeps its name
    } cases[] = {
        {"980915.D", "YYMMDD.D", "15SEP98.d"},
        {"980915.ASX", "YYMMDD.ASX", "15SEP98.d"},
        {"150998.D", "DDMMYY.D", "15SEP98.d"},
        {"150998.ASX", "DDMMYY.ASX", "15SEP98.d"},
        {"15091998.D", "DDMMYYYY.D", "15SEP98.d"},
        {"19980915.D", "YYYYMMDD.D", "15SEP98.d"},
        {"15SEP98.D", "DDMMYY.D", ""},  // nine characters: not of the form
        {"15 998.D", "DDMMYY.D", ""},   // a blank
        {"151398.D", "DDMMYY.D", ""},   // month 13
        {"310298.D", "DDMMYY.D", ""},   // no 31st of February
        {"980915.D", "DDMMMYY.D", ""},  // the standard form renames nothing
    };
    for (const auto& c : cases) {
        // Each case renames a name under a declared form; no value back means the name stays, and
        // value_or turns that into the empty string the table expects.
        const auto got = StandardDownloadName(c.name, c.form);
        EXPECT_EQ(got.value_or(""), c.standard) << c.name << " " << c.form;
    }
}

TEST(DownloadedFileNamesTest, KeysOrderEntriesAndDates) {
    // A key is the four-digit date followed by the extension padded with blanks, so plain string
    // order is date order: 15SEP98.D gives 19980915.D and four blanks.
    EXPECT_EQ(DownloadSortKey("15SEP98.D", kThisYear), "19980915.D    ");
    EXPECT_EQ(DownloadSortKey("31DEC29.D", kThisYear), "20291231.D    ");
    EXPECT_EQ(DownloadSortKey("01JAN30.D", kThisYear), "19300101.D    ");
    // In 2030 the two-digit year 30 is this century's.
    EXPECT_EQ(DownloadSortKey("01JAN30.D", 2030), "20300101.D    ");
    // Entries come out oldest first by their keys, not by name, and each carries two trailing
    // blanks; 01JAN30 is 1930 here, so it heads the list.
    EXPECT_EQ(
        SortedListEntries({"02JAN04.D", "31DEC29.D", "15SEP98.D", "01JAN30.D"}, kThisYear),
        (std::vector<std::string>{"01JAN30.D  ", "15SEP98.D  ", "02JAN04.D  ", "31DEC29.D  "}));
    // Only the day, month and year part is upper-cased; the extension keeps its case.
    EXPECT_EQ(SortedListEntries({"15sep98.d"}, kThisYear),
              (std::vector<std::string>{"15SEP98.d  "}));

    // Dates come out as d/m/yy without leading zeros. The name is trimmed first, and a name not in
    // the standard form, or an empty one, falls back to the given yyyymmdd day.
    EXPECT_EQ(DownloadDateOf("05MAR04.D", "20260615"), "5/3/04");
    EXPECT_EQ(DownloadDateOf(" 15SEP98.d  ", "20260615"), "15/9/98");
    EXPECT_EQ(DownloadDateOf("15SEP1998.D", "20260615"), "15/6/26");  // not the standard form
    EXPECT_EQ(DownloadDateOf("", "20260105"), "5/1/26");
}

struct ListingTest : ::testing::Test {
    test::TestContext t;
    Context& ctx = t.ctx;
    test::FakeMainWindow main;
    const std::string dl = "C:\\vornwin\\download\\Out\\";
    // Points the context at the default folders so dl is its download folder, and installs the
    // fake main window so the listing can reach the menus.
    ListingTest() {
        t.UseDefaultFolders();
        ctx.shell.MainWindow = &main;
    }
    std::vector<std::string> List() { return CheckDLFileNames(ctx, kThisYear).entries; }
};

TEST_F(ListingTest, ListsStandardNamesOldestFirstAndNamesTheOthers) {
    // Service 1 lists what is there without renaming. 15SEP98.dX is passed over without mention,
    // while notes.d and 32JAN04.D, a day that does not exist, are named together in one message.
    ctx.shell.DataService = 1;
    for (const char* f :
         {"02JAN04.D", "15sep98.d", "31DEC29.D", "01JAN30.D", "15SEP98.dX", "notes.d", "32JAN04.D"})
        t.WriteFile(dl + f, "x");
    EXPECT_EQ(List(), (std::vector<std::string>{"01JAN30.D  ", "15SEP98.d  ", "02JAN04.D  ",
                                                "31DEC29.D  "}));
    ASSERT_EQ(t.messages.shown.size(), 1u);
    EXPECT_EQ(t.messages.shown[0].text,
              "These downloaded files are not named by their day as DDMMMYY.D and are not "
              "listed:\n32JAN04.D\nnotes.d");
    EXPECT_EQ(t.messages.shown[0].title, "Downloaded Data ");
}

TEST_F(ListingTest, OtherInternetServiceRenamesFirst) {
    ctx.shell.DataService = 4;
    // The form is matched after trimming and regardless of case. The renamed file replaces an
    // existing file of the same standard name, and a name holding a blank is left as it is.
    ctx.shell.InternetDLfmt = " yymmdd.d ";
    t.WriteFile(dl + "980915.D", "new");
    t.WriteFile(dl + "15SEP98.d", "old");  // replaced by the file taking its name
    t.WriteFile(dl + "9809 5.D", "kept");
    EXPECT_EQ(List(), (std::vector<std::string>{"15SEP98.d  "}));
    EXPECT_EQ(t.ReadFile(dl + "15SEP98.d"), "new");
    EXPECT_FALSE(t.Exists(dl + "980915.D"));
    EXPECT_TRUE(t.Exists(dl + "9809 5.D"));

    // Data service 1 never renames.
    ctx.shell.DataService = 1;
    t.WriteFile(dl + "980916.D", "x");
    // Cleared so that only messages from the following listing remain.
    t.messages.shown.clear();
    List();
    EXPECT_TRUE(t.Exists(dl + "980916.D"));
}

TEST_F(ListingTest, AFileThatCannotTakeItsNameIsNamed) {
    ctx.shell.DataService = 4;
    ctx.shell.InternetDLfmt = "yymmdd.d";
    t.WriteFile(dl + "980915.D", "new");
    {
        // The first file change, the rename, is made to fail. Nothing is listed, and the message
        // gives the full path with the wanted name in brackets.
        test::FailingFileChange fail(1);
        EXPECT_TRUE(List().empty());
        ASSERT_TRUE(fail.failed());
    }
    EXPECT_TRUE(t.Exists(dl + "980915.D"));
    EXPECT_EQ(t.messages.Texts().at(0),
              "These downloaded files could not be given their names by day:\n" + dl +
                  "980915.D (15SEP98.d)");
}

TEST_F(ListingTest, NothingToListAndAnUnknownForm) {
    // An empty folder gives one message and no entries.
    ctx.shell.DataService = 2;
    EXPECT_TRUE(List().empty());
    ASSERT_EQ(t.messages.shown.size(), 1u);
    EXPECT_EQ(t.messages.shown[0].text, " There are no downloaded files to update. ");
    EXPECT_EQ(t.messages.shown[0].title, "Downloaded Data ");

    ctx.shell.DataService = 4;
    // A form the code does not know sets wrongForm and explains how to choose the format, instead
    // of listing the file.
    ctx.shell.InternetDLfmt = "MMDDYY.D";
    t.WriteFile(dl + "15SEP98.d", "x");
    t.messages.shown.clear();
    const DownloadListing l = CheckDLFileNames(ctx, kThisYear);
    EXPECT_TRUE(l.entries.empty());
    EXPECT_TRUE(l.wrongForm);
    EXPECT_EQ(t.messages.Texts(),
              std::vector<std::string>{"The internet data FILE NAMES are not in the correct "
                                       "format. Select Modify Download Details and select the "
                                       "correct file name format"});
    EXPECT_FALSE(main.MenuEnabled("mnuFile"));  // the menus stay locked
}

}  // namespace
}  // namespace vorn
