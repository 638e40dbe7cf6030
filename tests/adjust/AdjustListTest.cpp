// The maintenance list's lines: read into rows of 10 trimmed fields, written
// back as 10 cells each followed by a comma, through an atomic rewrite.
#include <gtest/gtest.h>

#include "adjust/AdjustList.h"
#include "support/Faults.h"
#include "support/TestContext.h"

namespace vorn {
namespace {

TEST(AdjustList, LinesReadAndWritten) {
    struct Case {
        std::string line, written;
    };
    for (const Case& c : {
             Case{"BI,ABC,15SEP98,,Y,05MAR04,1,4,,,", "BI,ABC,15SEP98,,Y,05MAR04,1,4,,,"},
             // More than 10 fields: 10 kept, a trailing comma.
             Case{"DI,XYZ,15SEP98,,N,05MAR04,,,12.5,x,y,z", "DI,XYZ,15SEP98,,N,05MAR04,,,12.5,x,"},
             // Fewer fields: the rest empty; blanks round each field go.
             Case{" NL , abc ,  , ,y", "NL,abc,,,y,,,,,,"},
             Case{"", ",,,,,,,,,,"},
         }) {
        MaintenanceItem item = ParseItemLine(c.line);
        EXPECT_EQ(FormatItemLine(item), c.written) << c.line;
        EXPECT_EQ(ParseItemLine(FormatItemLine(item)), item) << c.line;
    }
    MaintenanceItem item = ParseItemLine(" bi , ABC ,15SEP98,, y ,05MAR04");
    EXPECT_EQ(item.Act(), "BI");
    EXPECT_EQ(item.Flag(), "Y");
    EXPECT_EQ(item.Code(), "ABC");
    EXPECT_EQ(item.Field(kFieldName), "05MAR04");
}

TEST(AdjustList, FileRoundTripAndMissingFile) {
    test::TestContext t;
    t.UseDefaultFolders();
    const std::string path = AdjustListPath(t.ctx.shell.ChtData);
    EXPECT_FALSE(ReadAdjustList(t.ctx.fs(), path).has_value());

    t.WriteFile(path, "BI,ABC,15SEP98,,Y,05MAR04,1,4,,,\r\nNL,XYZ,15SEP98,,Y,XYZ LTD,001,,,,,,\nEN,QQQ");
    auto rows = ReadAdjustList(t.ctx.fs(), path);
    ASSERT_TRUE(rows.has_value());
    ASSERT_EQ(rows->size(), 3u);
    EXPECT_EQ((*rows)[2].Field(kFieldCode), "QQQ");
    WriteAdjustList(t.ctx.fs(), path, *rows);
    EXPECT_EQ(t.ReadFile(path),
              "BI,ABC,15SEP98,,Y,05MAR04,1,4,,,\r\nNL,XYZ,15SEP98,,Y,XYZ LTD,001,,,,\r\n"
              "EN,QQQ,,,,,,,,,\r\n");
    EXPECT_EQ(ReadAdjustList(t.ctx.fs(), path), rows);

    // An empty file holds no rows; writing none leaves an empty file.
    WriteAdjustList(t.ctx.fs(), path, {});
    EXPECT_EQ(t.ReadFile(path), "");
    EXPECT_TRUE(ReadAdjustList(t.ctx.fs(), path)->empty());
}

TEST(AdjustList, FailedRewriteLeavesTheOldFile) {
    test::TestContext t;
    t.UseDefaultFolders();
    const std::string path = AdjustListPath(t.ctx.shell.ChtData);
    t.WriteFile(path, "BI,ABC,15SEP98,,Y,05MAR04,1,4,,,\r\n");
    test::RefusingFolder refuse(t.Host(t.ctx.shell.ChtData));
    if (!refuse.active()) GTEST_SKIP() << "cannot make a folder refuse writes here";
    EXPECT_ANY_THROW(WriteAdjustList(t.ctx.fs(), path, {}));
    EXPECT_EQ(t.ReadFile(path), "BI,ABC,15SEP98,,Y,05MAR04,1,4,,,\r\n");
}

}  // namespace
}  // namespace vorn
