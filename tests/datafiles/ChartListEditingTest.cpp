// What the chart list windows do with the files and their settings.
#include "datafiles/ChartListEditing.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "datafiles/ChartLists.h"
#include "datafiles/NameFile.h"
#include "platform/Errors.h"
#include "settings/Settings.h"
#include "support/Faults.h"
#include "support/RecordBytes.h"
#include "support/TestContext.h"

namespace vorn {
namespace {

// Folder where the tests expect the name file and the list files once default folders are in use.
const std::string kData = "C:\\vornwin\\data\\";

struct ChartListEditing : ::testing::Test {
    test::TestContext t;
    // Default folders are set first so that bare list names such as "SubListA.Dat" are read and
    // written under kData.
    ChartListEditing() { t.UseDefaultFolders(); }
};

TEST_F(ChartListEditing, ASaveKeepsNameFileCodesWithTheirFirstRecord) {
    t.WriteFile(kData + "Names.dat", test::NameFileBytes({"BHP", "NAB", "ANZ", "BHP", "abc"}));
    // Trace: " BHP " is trimmed and matches records 1 and 4, and the first, 1, is kept. "abc"
    // matches record 5, while "ABC", the empty code and "XYZ" match nothing. The survivors stay in
    // input order.
    SaveChartListCodes(t.ctx, "SubListA.Dat", {"ANZ", "ABC", "abc", " BHP ", "", "XYZ"});
    // Trimmed and exact: "ABC" is not "abc"; "XYZ" is not in the name file.
    EXPECT_EQ(t.ReadFile(kData + "SubListA.Dat"),
              test::ChartListBytes({{3, "ANZ"}, {5, "abc"}, {1, "BHP"}}));
    // NameCount counts every name record read, the duplicate BHP included.
    EXPECT_EQ(t.ctx.data.NameCount, 5);
    EXPECT_FALSE(t.busy.busy);

    // None found: an empty list; a blank file name: nothing at all.
    SaveChartListCodes(t.ctx, "SubListA.Dat", {"QQQ"});
    // With no code found, the file is still written, as an empty list.
    EXPECT_EQ(t.ReadFile(kData + "SubListA.Dat"), "");
    SaveChartListCodes(t.ctx, "  ", {"BHP"});
    EXPECT_FALSE(t.Exists(kData + "  "));
}

TEST_F(ChartListEditing, AFailedSaveLeavesTheOldList) {
    t.WriteFile(kData + "Names.dat", test::NameFileBytes({"BHP", "NAB"}));
    const std::string before = test::ChartListBytes({{2, "NAB"}});
    t.WriteFile(kData + "SubListB.Dat", before);
    {
        // Under the size limit the save throws VbError.
        test::FileSizeLimit limit(4);
        EXPECT_THROW(SaveChartListCodes(t.ctx, "SubListB.Dat", {"BHP", "NAB"}), VbError);
    }
    // The old bytes survive a failed save, so the list file is not cut short before the new one is
    // fully written.
    EXPECT_EQ(t.ReadFile(kData + "SubListB.Dat"), before);
    EXPECT_FALSE(t.busy.busy);
}

TEST_F(ChartListEditing, CodesComeSortedRegardlessOfCase) {
    t.WriteFile(kData + "Names.dat", test::NameFileBytes({"NAB", "anz", "BHP", "ANZ"}));
    // Sorted without regard to case. In the tie between "ANZ" and "anz", "ANZ" comes first even
    // though it is later in the name file.
    EXPECT_EQ(NameFileCodes(t.ctx), (std::vector<std::string>{"ANZ", "anz", "BHP", "NAB"}));
    EXPECT_EQ(t.ctx.data.NameCount, 4);

    t.WriteFile(kData + "SubListC.Dat", test::ChartListBytes({{1, "WBC"}, {2, "amp"}, {3, "BHP"}}));
    // Codes come back sorted the same way, not in entry order, and ListCount is set to the number
    // of entries.
    EXPECT_EQ(LoadChartListCodes(t.ctx, "SubListC.Dat"),
              (std::vector<std::string>{"amp", "BHP", "WBC"}));
    EXPECT_EQ(t.ctx.data.ListCount, 3);

    // A missing list is created empty.
    EXPECT_TRUE(LoadChartListCodes(t.ctx, "SubListD.Dat")->empty());
    EXPECT_TRUE(t.Exists(kData + "SubListD.Dat"));
    EXPECT_EQ(t.ctx.data.ListCount, 0);
}

TEST(ChartListColumns, StoredAndTyped) {
    struct Case {
        const char* text;
        std::optional<int> stored, typed;
    };
    // Halves go to the even number: 2.5 becomes 2 and 3.5 becomes 4. Out-of-range values such as
    // 20, 0, 0.4 (which rounds to 0) and -3 fall back to 5 when stored but are refused when typed.
    // Text that is not a number, or that overflows, gives no value from either.
    const Case cases[] = {
        {"3", 3, 3},     {"2.5", 2, 2},       {"3.5", 4, 4},      {"15", 15, 15},
        {"20", 5, {}},   {"0", 5, {}},        {"0.4", 5, {}},     {"-3", 5, {}},
        {"abc", {}, {}}, {"unknown", {}, {}}, {"1E+400", {}, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StoredCodeColumns(c.text), c.stored) << c.text;
        EXPECT_EQ(TypedCodeColumns(c.text), c.typed) << c.text;
    }
}

TEST(ChartListColumns, LastListShown) {
    test::TestContext t;
    struct Case {
        const char* stored;
        int userLists, withScanList;
    };
    // Trace: 9 is valid for both counts, 10 only when the scan list is counted, and 11 for
    // neither. Bad or negative text gives 0, and 2.5 gives 2.
    const Case cases[] = {{nullptr, 0, 0}, {"3", 3, 3},   {"9", 9, 9},  {"10", 0, 10},
                          {"11", 0, 0},    {"abc", 0, 0}, {"-1", 0, 0}, {"2.5", 2, 2}};
    for (const Case& c : cases) {
        // The nullptr case comes first, so the key is still absent when it is read.
        if (c.stored) WriteIni(t.ctx, "SubLists", "Last", c.stored);
        EXPECT_EQ(LastChartList(t.ctx, kUserListCount), c.userLists) << (c.stored ? c.stored : "");
        EXPECT_EQ(LastChartList(t.ctx, kChartListCount), c.withScanList);
    }
    SaveLastChartList(t.ctx, 7);
    // The list index is stored as plain integer text.
    EXPECT_EQ(ReadIni(t.ctx, "SubLists", "Last"), "7");
}

}  // namespace
}  // namespace vorn
