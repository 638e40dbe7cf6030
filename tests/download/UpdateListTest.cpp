/*
 * Checks reading the update list file, three comma fields a line, and the set of codes a run takes
 * from it, including a list file that does not exist.
 */
#include <gtest/gtest.h>

#include "download/UpdateList.h"
#include "support/TestContext.h"

namespace vorn {
namespace {

TEST(UpdateListTest, ReadsThreeFieldsALine) {
    // Fields are trimmed, a quoted name may hold a comma, a blank line is skipped, a line with no
    // comma is all code, and a last line without a line end is still read.
    const auto lines = ParseUpdateList(
        "BHP,4,BHP LIMITED\r\n"
        " nab , , \"NATIONAL, AUSTRALIA\"\r\n"
        "\r\n"
        "ABCDEFGH\n"
        "ANZ,12,ANZ BANK");  // no final line end
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].Code, "BHP");
    EXPECT_EQ(lines[0].Category, "4");
    EXPECT_EQ(lines[0].Name, "BHP LIMITED");
    EXPECT_EQ(lines[1].Code, "nab");
    EXPECT_EQ(lines[1].Category, "");
    EXPECT_EQ(lines[1].Name, "NATIONAL, AUSTRALIA");
    EXPECT_EQ(lines[2].Code, "ABCDEFGH");
    EXPECT_EQ(lines[2].Name, "");
    EXPECT_EQ(lines[3].Category, "12");

    // The run's codes: trimmed, upper case, cut to six.
    const auto codes = UpdateListCodes(lines);
    EXPECT_EQ(codes, (std::unordered_set<std::string>{"BHP", "NAB", "ABCDEF", "ANZ"}));
}

TEST(UpdateListTest, MissingFileIsAnEmptyList) {
    test::TestContext tc;
    tc.UseDefaultFolders();
    // The list lives under the System folder, and a missing file reads as an empty list rather
    // than failing.
    const auto path = UpdateListPath(tc.ctx.shell.System);
    EXPECT_TRUE(ReadUpdateList(tc.ctx.fs(), path).empty());
    tc.WriteFile(path, "PRN,,PRANA\r\n");
    const auto lines = ReadUpdateList(tc.ctx.fs(), path);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].Code, "PRN");
}

}  // namespace
}  // namespace vorn
