// A capital-change adjustment rescales the security's chart notes dated on or
// before the event, so that they stay at their bars.
#include <gtest/gtest.h>

#include "adjust/ChartNotes.h"
#include "support/TestContext.h"

namespace vorn {
namespace {

TEST(ChartNotes, NotesUpToTheEventAreRescaled) {
    test::TestContext tc;
    tc.UseDefaultFolders();
    tc.ctx.shell.ChartColours[26] = 4242;
    const std::string path = tc.ctx.shell.ChtMiscFolder + "BHP.txt";
    tc.WriteFile(path,
                 "T,8.25,20240110,4.00,On the day,27\r\n"
                 "\r\n"
                 " T , 8.25 ,20240111, 4.00 , Next day ,27\r\n"
                 "T,8.25,202312,1.00,Monthly,27\r\n"
                 "T,8.25,20230105,3.3333,Cents,27\r\n"
                 "  odd line  \r\n");
    RescaleChartNotes(tc.ctx, "BHP   ", "20240110", 0.5);
    EXPECT_EQ(tc.ReadFile(path),
              "T,8.25,20240110,2.00,On the day,4242\r\n"
              "T,8.25,20240111,4.00,Next day,4242\r\n"
              "T,8.25,202312,.50,Monthly,4242\r\n"
              "T,8.25,20230105,1.67,Cents,4242\r\n"
              "odd line\r\n");

    // No notes file, or blank lines only: nothing written; an unsafe code
    // names no file.
    RescaleChartNotes(tc.ctx, "RIO", "20240110", 0.5);
    EXPECT_FALSE(tc.Exists(tc.ctx.shell.ChtMiscFolder + "RIO.txt"));
    tc.WriteFile(path, "  \r\n");
    RescaleChartNotes(tc.ctx, "BHP", "20240110", 0.5);
    EXPECT_EQ(tc.ReadFile(path), "  \r\n");
    RescaleChartNotes(tc.ctx, "..\\BHP", "20240110", 0.5);
}

}  // namespace
}  // namespace vorn
