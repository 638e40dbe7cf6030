// Changing a security's code: renaming its price file and name entry, or
// combining two histories; the refusals.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "adjust/CodeChange.h"
#include "support/RecordBytes.h"
#include "support/TestContext.h"

namespace vorn {
namespace {

using test::PriceRecordAt;

// `count` days from day `first` (dates 2004mmdd as numbers), close = `close`.
std::string History(int first, int count, float close) {
    // Each record comes from PriceDay with the day number as its volume. History(101, 10, 2) gives
    // dates 20040101 to 20040110 with volumes 101 to 110, so these days are counters and not
    // calendar days.
    std::string b;
    for (int n = first; n < first + count; ++n)
        b += test::PriceDay(std::to_string(20040000 + n), close, close, close, close, n);
    return b;
}

// Each test starts from the default folders and a name file whose entries hold AAA, XYZ, XYZ and
// ABC, so XYZ appears twice and the new code ABC already has an entry of its own.
struct CodeChangeTest : ::testing::Test {
    test::TestContext t;
    Context& ctx = t.ctx;
    std::string data;
    // Holds the status lines that ChangeCode reports through its callback, in the order they were
    // given.
    std::vector<std::string> status;

    CodeChangeTest() {
        t.UseDefaultFolders();
        data = ctx.shell.ChtData;
        t.WriteFile(data + "Names.dat", test::NameFileBytes({"AAA", "XYZ", "XYZ", "ABC"}));
    }
    CodeChangeFocus Change(const std::string& from, const std::string& to) {
        return ChangeCode(ctx, from, to, [this](const std::string& s) { status.push_back(s); });
    }
    std::string CodeOfEntry(int n) {
        // Entries are 96 bytes and the code is the six bytes from offset 2, padded with spaces;
        // entry 2 is read from bytes 98 to 103.
        return t.ReadFile(data + "Names.dat").substr((n - 1) * 96 + 2, 6);
    }
};

TEST_F(CodeChangeTest, RenamesTheFileAndTheFirstEntryAfterYes) {
    t.WriteFile(data + "XYZ.WDT", History(101, 10, 2));
    t.WriteFile(data + "Names.dat", test::NameFileBytes({"AAA", "XYZ", "XYZ"}));
    // Declining the rename leaves the old file in place and hands focus back to the new-code
    // field.
    t.messages.Answer(mb::No);
    EXPECT_EQ(Change("xyz", "abc"), CodeChangeFocus::NewCode);
    EXPECT_TRUE(t.Exists(data + "XYZ.WDT"));
    EXPECT_FALSE(t.Exists(data + "ABC.WDT"));

    t.messages.Answer(mb::Yes);
    // A leading space and lower case are accepted. The messages from both runs accumulate, so
    // texts[0] below is the declined question.
    EXPECT_EQ(Change(" xyz", "abc"), CodeChangeFocus::None);
    EXPECT_FALSE(t.Exists(data + "XYZ.WDT"));
    EXPECT_EQ(t.ReadFile(data + "ABC.WDT"), History(101, 10, 2));
    EXPECT_EQ(CodeOfEntry(2), "ABC   ");
    EXPECT_EQ(CodeOfEntry(3), "XYZ   ");  // only the first entry
    const auto texts = t.messages.Texts();
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[1], "Cannot find " + data + "ABC.WDT\nDo you want data for " + data +
                            "XYZ.WDT\n renamed to " + data + "ABC.WDT?");
    EXPECT_EQ(texts[2], "Data file renamed and  XYZ changed to ABC in the NAME File");
    // The declined run added no status lines, so only the confirmed run's three appear.
    EXPECT_EQ(status, (std::vector<std::string>{"RENAMING FILES", "CHECKING NAME FILE",
                                                "RENAMING NAME FILE ENTRY"}));
}

TEST_F(CodeChangeTest, CombinesTheHistoriesInDateOrder) {
    t.WriteFile(data + "XYZ.WDT", History(101, 100, 1));
    t.WriteFile(data + "ABC.WDT", History(201, 5, 2));
    // With both files present no question is asked. XYZ's dates 20040101 to 20040200 all precede
    // ABC's 20040201 to 20040205, which gives 105 records of 50 bytes.
    EXPECT_EQ(Change("XYZ", "ABC"), CodeChangeFocus::None);
    EXPECT_FALSE(t.Exists(data + "XYZ.WDT"));
    const std::string abc = t.ReadFile(data + "ABC.WDT");
    ASSERT_EQ(abc.size(), 105u * 50);
    EXPECT_EQ(abc.substr(0, 5000), History(101, 100, 1));  // XYZ's first
    EXPECT_EQ(CodeOfEntry(2), "ABC   ");
    EXPECT_EQ(CodeOfEntry(4), "ABC   ");  // the new code's own entry is left alone
    const auto texts = t.messages.Texts();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0], "File converted and XYZ changed to ABC in the NAME File");
    EXPECT_EQ(texts[1], "The converted data file for ABC holds the records of both codes in "
                        "date order, with no date that both files held.");
    EXPECT_EQ(t.messages.shown[1].title, "Conversion");

    // Overlapping dates: each date once, the new code's record standing.
    t.WriteFile(data + "XYZ.WDT", History(101, 10, 1));
    // XYZ covers 20040101 to 20040110 and ABC covers 20040108 to 20040112, so there are three
    // shared dates and the merged file holds 12 records.
    t.WriteFile(data + "ABC.WDT", History(108, 5, 2));
    t.WriteFile(data + "Names.dat", test::NameFileBytes({"AAA", "ABC"}));
    t.messages.shown.clear();
    Change("XYZ", "ABC");  // no entry for XYZ: the file still moves
    const std::string merged = t.ReadFile(data + "ABC.WDT");
    ASSERT_EQ(merged.size(), 12u * 50);
    for (int n = 1; n <= 12; ++n) {
        const PriceRecord r = PriceRecordAt(merged, n);
        EXPECT_EQ(r.Date, std::to_string(20040100 + n));
        // Records 8 to 12, including the shared dates, carry ABC's close of 2, and records 1 to 7
        // carry XYZ's close of 1.
        EXPECT_EQ(r.Close, n >= 8 ? 2.0f : 1.0f) << n;
    }
    EXPECT_EQ(t.messages.Texts()[0],
              "Files converted but was unable to find entry for XYZ the Name File");
    EXPECT_EQ(t.messages.Texts()[1],
              "The converted data file for ABC holds the records of both codes in date order, "
              "with 3 dates that both files held, each with the record of ABC.");
}

TEST_F(CodeChangeTest, RefusalsChangeNothing) {
    t.WriteFile(data + "XYZ.WDT", History(101, 10, 2));
    t.WriteFile(data + "PRNX.WDT", History(101, 10, 2));
    const std::string names = t.ReadFile(data + "Names.dat");
    struct Case {
        const char *from, *to;
        CodeChangeFocus focus;
        const char* title;
    };
    // Each case is refused with one message whose title names the field, and the returned focus
    // names the field to go back to.
    const Case cases[] = {
        {"  ", "ABC", CodeChangeFocus::OldCode, "Old ASX Code"},
        {"XYZ", "", CodeChangeFocus::NewCode, "New ASX Code"},
        {"XYZ", " xyz ", CodeChangeFocus::NewCode, "New ASX Code"},  // equal codes
        {"PRN", "PRNX", CodeChangeFocus::NewCode, "New ASX Code"},  // one file
        {"XYZ", "ABCDEFG", CodeChangeFocus::NewCode, "New ASX Code"},
        {"XYZ", "A/B", CodeChangeFocus::NewCode, "New ASX Code"},
        {"..", "ABC", CodeChangeFocus::OldCode, "Old ASX Code"},
        {"QQQ", "ABC", CodeChangeFocus::OldCode, "File details"},  // no old file
    };
    for (const Case& c : cases) {
        t.messages.shown.clear();
        EXPECT_EQ(Change(c.from, c.to), c.focus) << c.from << ">" << c.to;
        ASSERT_EQ(t.messages.shown.size(), 1u) << c.from << ">" << c.to;
        EXPECT_EQ(t.messages.shown[0].title, c.title) << c.from << ">" << c.to;
    }
    // Messages are cleared on each pass, so only the last case's message remains here.
    EXPECT_EQ(t.messages.shown[0].text, "Cannot find " + data + "QQQ.WDT");
    EXPECT_EQ(t.ReadFile(data + "XYZ.WDT"), History(101, 10, 2));
    EXPECT_EQ(t.ReadFile(data + "PRNX.WDT"), History(101, 10, 2));
    EXPECT_EQ(t.ReadFile(data + "Names.dat"), names);
    EXPECT_TRUE(status.empty());
}

TEST_F(CodeChangeTest, ReservedCodesUseTheirFileNames) {
    t.WriteFile(data + "XYZ.WDT", History(101, 10, 2));
    t.messages.Answer(mb::Yes);
    // A code that is a reserved device name is stored under a file name with a leading 1, while
    // the name entry keeps the code itself.
    Change("XYZ", "aux");
    EXPECT_TRUE(t.Exists(data + "1AUX.WDT"));
    EXPECT_EQ(CodeOfEntry(2), "AUX   ");
}

}  // namespace
}  // namespace vorn
