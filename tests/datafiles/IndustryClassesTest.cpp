// The industry class table: names by Id, the editor's sort, check and write.
#include "datafiles/IndustryClasses.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/TestContext.h"

namespace vorn {
namespace {

// Path of the table file each case rewrites and each lookup reads once the default folders are
// set.
const std::string kFile = "C:\\vornwin\\IndClass.dat";

TEST(IndustryClasses, NameByIdComparedAsText) {
    test::TestContext t;
    t.UseDefaultFolders();
    // No table has been written yet, so the lookup falls back to "unknown".
    EXPECT_EQ(IndustryClassName(t.ctx.fs(), t.ctx.shell.System, "010"), "unknown");  // no table

    struct Case {
        const char* table;
        const char* code;
        const char* name;
    };
    // Ids match as text after trimming, so "10" does not match "010"; case is ignored, so "abc"
    // matches "ABC". Quotes are dropped, and a quoted name may hold a comma. A line with no comma
    // gives no name, and only the first line with a given Id is used, even when its name is empty.
    const Case cases[] = {
        {"10,Banks\r\n", "010", "unknown"},
        {"010,Banks\r\n", "010", "Banks"},
        {"010,Banks\r\n", " 010 ", "Banks"},
        {"010,\r\n010,Banks\r\n", "010", "unknown"},  // the first line with the Id counts
        {"010,Banks", "020", "unknown"},
        {" \"020\" , \"Mining, Oil\" \n", "020", "Mining, Oil"},
        {"abc, Letters \r\n", "ABC", "Letters"},
        {"030\r\n", "030", "unknown"},
    };
    for (const Case& c : cases) {
        // Each case replaces the whole file, so no case sees another's table.
        t.WriteFile(kFile, c.table);
        EXPECT_EQ(IndustryClassName(t.ctx.fs(), t.ctx.shell.System, c.code), c.name) << c.table;
    }
}

TEST(IndustryClasses, SortPutsEmptyRowsFirstAndFormatsIds) {
    std::vector<IndustryClass> rows = {
        {"010", "Banks"}, {"015", "Insurance"}, {"7", "Seven"}, {"012", "Brokers"}, {"", ""}};
    // The empty row sorts first, and the short Id "7" comes back padded to "007".
    SortIndustryClasses(rows);
    std::vector<std::string> ids;
    for (const auto& r : rows) ids.push_back(r.Id);
    EXPECT_EQ(ids, (std::vector<std::string>{"", "007", "010", "012", "015"}));
    EXPECT_EQ(rows[2].Name, "Banks");
    // "010" counts as a group class, but "012" and the empty Id do not.
    EXPECT_TRUE(IsGroupClass(rows[2].Id));
    EXPECT_FALSE(IsGroupClass(rows[3].Id));
    EXPECT_FALSE(IsGroupClass(""));

    // A longer table comes out in order whatever the gaps of the sort.
    std::vector<IndustryClass> many;
    // 53 and 97 share no factor, so (i * 53) % 97 gives 37 different values in scrambled order.
    // Because the sort pads each Id to three digits, text order of the results matches number
    // order.
    for (int i = 0; i < 37; ++i) many.push_back({std::to_string((i * 53) % 97), "x"});
    SortIndustryClasses(many);
    for (std::size_t i = 1; i < many.size(); ++i) EXPECT_LE(many[i - 1].Id, many[i].Id);
}

TEST(IndustryClasses, WriteSkipsBlankRows) {
    test::TestContext t;
    t.UseDefaultFolders();
    // Rows whose Id and Name are both blank are dropped. Kept fields are trimmed, and a row with
    // only a name is written with an empty Id.
    WriteIndustryClasses(t.ctx, {{"", ""}, {"007", " Seven "}, {"  ", "  "}, {"", "Orphan"}});
    EXPECT_EQ(t.ReadFile(kFile), "007,Seven\r\n,Orphan\r\n");
    const auto back = ReadIndustryClasses(t.ctx);
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[1].Name, "Orphan");
}

TEST(IndustryClasses, EditChecks) {
    test::TestContext t;
    struct Case {
        int col;
        const char* text;
        ClassEdit verdict;
        const char* message;
    };
    // Column 1 is the Id and column 2 the Name. A refusal shows exactly one message, and a blank
    // entry is reported as Blank with no message.
    const Case cases[] = {
        {1, "7", ClassEdit::Accepted, nullptr},
        {1, "A", ClassEdit::Refused, "Id must be numeric"},
        {1, "  ", ClassEdit::Blank, nullptr},
        {2, "Banks", ClassEdit::Accepted, nullptr},
        {2, "Banks, Other", ClassEdit::Refused, "Commas cannot be used"},
        {2, "", ClassEdit::Blank, nullptr},
    };
    for (const Case& c : cases) {
        // Cleared for each case so the count covers only that case's messages.
        t.messages.shown.clear();
        EXPECT_EQ(CheckClassEdit(t.ctx, c.col, c.text), c.verdict) << c.text;
        if (!c.message) {
            EXPECT_TRUE(t.messages.shown.empty()) << c.text;
            continue;
        }
        ASSERT_EQ(t.messages.shown.size(), 1u) << c.text;
        EXPECT_EQ(t.messages.shown[0].text, c.message);
        EXPECT_EQ(t.messages.shown[0].title, "Industry Class");
    }
    // Numeric Ids are trimmed and padded to three digits, while non-numeric text comes back as it
    // is.
    EXPECT_EQ(FormatClassId("7"), "007");
    EXPECT_EQ(FormatClassId(" 120 "), "120");
    EXPECT_EQ(FormatClassId("ab"), "ab");
}

}  // namespace
}  // namespace vorn
