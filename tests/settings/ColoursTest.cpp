/*
 * Checks how the chart colour table is loaded, switched by scheme and saved, and how the printer
 * questions are asked and remembered. Colour files hold one number per line, read into the table's
 * entries in order until the file ends or a line is no number. A scheme name picks its vornclr
 * file, and SaveColours writes 49 lines that load back the same. LoadPrinterAnswers asks its
 * questions only when its four-byte record is missing or short, then writes both answers to it.
 */
#include "settings/Colours.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/RecordFile.h"
#include "platform/TextFile.h"
#include "support/Faults.h"
#include "support/TestContext.h"

namespace vorn {
namespace {

// A colour file of `count` lines whose entry i holds base + i.
std::string ColourFile(int count, int base) {
    std::string out;
    // Each number is wrapped in spaces and ends with "\r\n", so loading must trim. ColourFile(2,
    // 100) gives " 100 \r\n 101 \r\n".
    for (int i = 0; i < count; ++i) out += " " + std::to_string(base + i) + " \r\n";
    return out;
}

class ColoursTest : public ::testing::Test {
protected:
    ColoursTest() { t.UseDefaultFolders(); }
    test::TestContext t;
    Context& ctx = t.ctx;
    ColourTable& table = ctx.shell.ChartColours;

    void ExpectBuiltIn() {
        // The first start: black panels, dark cyan border, white price lines,
        // yellow title, light grey scales.
        EXPECT_EQ(table[0], RGB(0, 0, 0));
        EXPECT_EQ(table[7], RGB(192, 192, 192));
        // 16777215 is RGB(255, 255, 255) written as one number.
        EXPECT_EQ(table[15], 16777215);
        EXPECT_EQ(table[16], RGB(0, 128, 128));
        EXPECT_EQ(table[17], RGB(0, 0, 0));
        EXPECT_EQ(table[18], RGB(255, 255, 255));
        EXPECT_EQ(table[19], RGB(255, 255, 0));
        EXPECT_EQ(table[20], RGB(0, 255, 0));
        EXPECT_EQ(table[21], RGB(255, 0, 0));
        EXPECT_EQ(table[26], RGB(255, 255, 0));
        EXPECT_EQ(table[27], RGB(192, 192, 192));
        EXPECT_EQ(table[28], RGB(128, 0, 0));
        EXPECT_EQ(table[35], RGB(128, 128, 128));
        EXPECT_EQ(table[42], RGB(128, 128, 0));
        EXPECT_EQ(table[45], RGB(0, 255, 255));
        EXPECT_EQ(table[46], RGB(255, 0, 0));
        EXPECT_EQ(table[47], RGB(0, 255, 255));
        EXPECT_EQ(table[48], RGB(0, 255, 0));
    }
};

TEST_F(ColoursTest, NoColourFileGivesTheBuiltInScheme) {
    LoadColourTable(ctx);
    ExpectBuiltIn();
}

TEST_F(ColoursTest, SchemeNamesPickTheirFilesExactly) {
    t.WriteFile("C:\\vornwin\\vornclr.BLK", ColourFile(49, 1000));
    t.WriteFile("C:\\vornwin\\vornclr.wht", ColourFile(49, 2000));  // any letter case of the name

    // The spaces around " White " are trimmed, and the file found is the lower-case "vornclr.wht".
    SetColourScheme(ctx, " White ");
    EXPECT_EQ(table[0], 2000);
    EXPECT_EQ(table[48], 2048);

    SetColourScheme(ctx, "black");  // letter case counts: no file
    ExpectBuiltIn();

    SetColourScheme(ctx, "Black");
    EXPECT_EQ(table[3], 1003);

    SetColourScheme(ctx, "Blue");  // no "vornclr.BLU": built in, like any other name
    ExpectBuiltIn();
}

TEST_F(ColoursTest, AShortFileLeavesTheLaterEntries) {
    // Filling with 7 shows which entries a load leaves alone.
    table.entries.fill(7);
    t.WriteFile("C:\\vornwin\\vornclr.dat", ColourFile(20, 100));
    LoadColourTable(ctx);
    EXPECT_EQ(table[0], 100);  // the palette is not set first
    EXPECT_EQ(table[19], 119);
    EXPECT_EQ(table[20], 7);
    EXPECT_EQ(table[48], 7);

    // A short scheme file: palette set, then the file, the rest unchanged.
    t.WriteFile("C:\\vornwin\\vornclr.BLU", ColourFile(10, 500));
    SetColourScheme(ctx, "Blue");
    EXPECT_EQ(table[9], 509);
    // The scheme sets entry 10 from the palette, but entries 16 and 20 keep 116 from the .dat file
    // and 7 from the fill.
    EXPECT_EQ(table[10], RGB(0, 255, 0));
    EXPECT_EQ(table[16], 116);
    EXPECT_EQ(table[20], 7);
}

TEST_F(ColoursTest, ALineThatIsNotANumberEndsTheReading) {
    table.entries.fill(7);
    // Reading stops at "red": entries 0 and 1 are set, and the rest keep 7.
    t.WriteFile("C:\\vornwin\\vornclr.dat", "1\r\n2\r\nred\r\n4\r\n");
    LoadColourTable(ctx);
    EXPECT_EQ(table[1], 2);
    EXPECT_EQ(table[2], 7);
    EXPECT_EQ(table[3], 7);
}

TEST_F(ColoursTest, SaveColoursWritesFortyNineLinesThatLoadBack) {
    SetColourScheme(ctx, "Black");
    table[30] = 12345;
    // Entry 49 lies past the 49 lines written, so it must not reach the file.
    table[49] = 99;  // beyond the file
    SaveColours(ctx);
    auto lines = ReadTextLines(ctx.fs(), "C:\\vornwin\\vornclr.dat");
    ASSERT_EQ(lines.size(), 49u);
    // No "Black" file exists, so the built-in white 16777215 fills entry 18.
    EXPECT_EQ(lines[18], "16777215");
    EXPECT_EQ(lines[30], "12345");

    auto saved = table;
    table.entries.fill(0);
    LoadColourTable(ctx);
    for (int i = 0; i < 49; ++i) EXPECT_EQ(table[i], saved[i]) << i;
}

TEST_F(ColoursTest, ColoursThatCannotBeSavedSaySoAndLeaveTheOldFile) {
    SetColourScheme(ctx, "Black");
    SaveColours(ctx);
    const std::string before = t.ReadFile("C:\\vornwin\\vornclr.dat");
    table[30] = 12345;
    {
        // The folder refuses writes only inside this scope. Where it cannot refuse, for example
        // when running as root, the case is skipped.
        test::RefusingFolder refuse(t.Host("C:\\vornwin"));
        if (!refuse.active()) GTEST_SKIP() << "this folder cannot be made to refuse writes";
        SaveColours(ctx);
    }
    EXPECT_EQ(t.ReadFile("C:\\vornwin\\vornclr.dat"), before);
    ASSERT_EQ(t.messages.Texts(),
              std::vector<std::string>{
                  "The colours could not be saved: C:\\vornwin\\vornclr.dat (Permission denied)"});
    EXPECT_EQ(t.messages.shown[0].title, "Colours");
}

TEST_F(ColoursTest, PrinterQuestionsAreAskedOnceAndStored) {
    // The answers are queued in order: Yes to the colour question, then No to the white question.
    t.messages.Answer(mb::Yes);
    t.messages.Answer(mb::No);
    LoadPrinterAnswers(ctx);
    ASSERT_EQ(t.messages.shown.size(), 2u);
    EXPECT_EQ(t.messages.shown[0].text, " Do you have a Colour Printer ?");
    EXPECT_EQ(t.messages.shown[0].title, "Printer");
    EXPECT_EQ(t.messages.shown[0].style & 7, mb::YesNo);
    EXPECT_EQ(t.messages.shown[1].text, "Print the colour WHITE as BLACK ?");
    EXPECT_EQ(t.messages.shown[1].title, "Chart Printing");
    EXPECT_EQ(ctx.shell.ColourPrinter, 1);
    EXPECT_EQ(ctx.shell.WhiteAsBlack, 0);
    // The record holds ColourPrinter, then WhiteAsBlack, two bytes each.
    EXPECT_EQ(t.ReadFile("C:\\vornwin\\vornprn.dat"), std::string("\x01\x00\x00\x00", 4));

    // The next start reads the record without asking.
    ctx.shell.ColourPrinter = 9;
    LoadPrinterAnswers(ctx);
    EXPECT_EQ(t.messages.shown.size(), 2u);
    EXPECT_EQ(ctx.shell.ColourPrinter, 1);
    EXPECT_EQ(ctx.shell.WhiteAsBlack, 0);
}

TEST_F(ColoursTest, NoColourPrinterStoresWhiteAsBlackWithoutAsking) {
    // Answering No to a colour printer stores WhiteAsBlack as 1 without asking the second
    // question.
    t.messages.Answer(mb::No);
    LoadPrinterAnswers(ctx);
    EXPECT_EQ(t.messages.shown.size(), 1u);
    EXPECT_EQ(ctx.shell.ColourPrinter, 0);
    EXPECT_EQ(ctx.shell.WhiteAsBlack, 1);
    EXPECT_EQ(t.ReadFile("C:\\vornwin\\vornprn.dat"), std::string("\x00\x00\x01\x00", 4));
}

TEST_F(ColoursTest, AnEmptyOrPartRecordFileAsksAgain) {
    // A one-byte record counts as missing: the question is asked again and a full four-byte record
    // is written.
    t.WriteFile("C:\\vornwin\\vornprn.dat", std::string("\x01", 1));
    t.messages.Answer(mb::No);
    LoadPrinterAnswers(ctx);
    EXPECT_EQ(t.messages.shown.size(), 1u);
    EXPECT_EQ(t.ReadFile("C:\\vornwin\\vornprn.dat"), std::string("\x00\x00\x01\x00", 4));
}

TEST_F(ColoursTest, AnUnopenablePrinterFileKeepsTheAnswersWithoutAsking) {
    // The System folder does not exist, so the record cannot be opened. The answers already held
    // stay, and nothing is asked.
    ctx.shell.System = "C:\\missing\\folder\\";
    ctx.shell.ColourPrinter = 1;
    ctx.shell.WhiteAsBlack = 1;
    LoadPrinterAnswers(ctx);
    EXPECT_TRUE(t.messages.shown.empty());
    EXPECT_EQ(ctx.shell.ColourPrinter, 1);
    EXPECT_EQ(ctx.shell.WhiteAsBlack, 1);
}

}  // namespace
}  // namespace vorn
