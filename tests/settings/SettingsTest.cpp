/*
 * Tests for the settings layer: the INI file read and written through ReadIni and WriteIni, and
 * the per-user store behind SaveSetting, GetSetting, TrySaveSetting and GetSettingOr. Each test
 * starts from a fresh TestContext, so the INI file exists only if the test writes it. ReadIni is
 * expected to give "unknown" for a missing file, section or key, or an empty value, and to cut
 * long values to 59 characters. WriteIni is expected to trim the value, keep every other line as
 * it was, and return zero instead of throwing when it cannot write. TrySaveSetting reports a
 * refused write with false, where SaveSetting throws VbError.
 */
#include "settings/Settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/Errors.h"
#include "platform/TextFile.h"
#include "platform/UserStore.h"
#include "support/Faults.h"
#include "support/TestContext.h"

namespace vorn {
namespace {

// The settings file ReadIni and WriteIni are expected to use; it sits in the Windows folder that
// GetWinDir returns.
const char* const kIni = "C:\\WINDOWS\\Vorn.ini";

// ctx is a reference into t, so it has to be declared after t, because members are initialised in
// declaration order.
class SettingsTest : public ::testing::Test {
protected:
    test::TestContext t;
    Context& ctx = t.ctx;
};

TEST_F(SettingsTest, ReadIniMatchesNamesAndCutsLongValues) {
    // Seventy characters is more than the 59 ReadIni returns, so the cut shows in the result.
    const std::string long70(70, 'x');
    // Section and key names are written with mixed case and extra blanks so the cases below can
    // check how names are matched.
    t.WriteFile(kIni,
                "[VornPaths]\r\n"
                "System=C:\\vornwin\\\r\n"
                "Long=" +
                    long70 +
                    "\r\n"
                    "Empty=\r\n"
                    "Blanks=   \r\n"
                    "[CHTPage]\r\n"
                    "PPTop=100\r\n"
                    "[Charts]\r\n"
                    "Sw=250\r\n"
                    "LineWidth=2\r\n"
                    "  VHeight  =  3  \r\n"
                    "[Download]\r\n"
                    "UpdateAll =False\r\n");
    // Each case gives a section, a key and the text ReadIni should return for them in the file
    // above.
    struct Case {
        const char* section;
        const char* key;
        std::string expected;
    } cases[] = {
        {"VornPaths", "System", "C:\\vornwin\\"},
        {"VornPaths", "Long", std::string(59, 'x')},  // cut to 59 characters
        {"VornPaths", "Empty", "unknown"},            // an empty value reads as missing
        {"VornPaths", "Blanks", "unknown"},
        {"VornPaths", "Missing", "unknown"},
        {"NoSuchSection", "System", "unknown"},
        {"ChtPage", "PPTop", "100"},          // section written as "CHTPage"
        {"Charts", "SW", "250"},              // key written as "Sw"
        {"Charts", "Line Width", "unknown"},  // blanks inside a name count
        {"Charts", "VHeight", "3"},
        {"Download", "UpdateAll", "False"},  // key written as "UpdateAll "
        {" download ", "updateall", "False"},
    };
    // The section and key are streamed into any failure so it names the case that failed.
    for (const auto& c : cases)
        EXPECT_EQ(ReadIni(ctx, c.section, c.key), c.expected) << c.section << " / " << c.key;
}

// No file has been written in this fixture, so every lookup has to fall back to "unknown".
TEST_F(SettingsTest, ReadIniOfMissingFileIsUnknown) {
    EXPECT_EQ(ReadIni(ctx, "VornPaths", "System"), "unknown");
}

TEST_F(SettingsTest, WriteIniTrimsTheValueAndKeepsEveryOtherLine) {
    // A comment line and a blank line are included because WriteIni has to leave them as they are.
    std::vector<std::string> before = {"; installed settings",
                                       "[VornPaths]",
                                       "System=C:\\vornwin\\",
                                       "",
                                       "[Charts]",
                                       "Spacing=3",
                                       "VHeight=1",
                                       "Grid=True",
                                       "[OscDef]",
                                       "StochK=14"};
    WriteTextLines(ctx.fs(), kIni, before);

    // The value " 2 " is stored trimmed, and a nonzero result means the write succeeded.
    EXPECT_NE(WriteIni(ctx, "Charts", "VHeight", " 2 "), 0);

    std::vector<std::string> expected = before;
    // Index 6 holds "VHeight=1". Only that line may change, so the rest of the file has to match
    // the original line for line.
    expected[6] = "VHeight=2";
    EXPECT_EQ(ReadTextLines(ctx.fs(), kIni), expected);
    EXPECT_EQ(ReadIni(ctx, "Charts", "VHeight"), "2");
}

TEST_F(SettingsTest, WriteIniCreatesTheFileAndAnEmptyValueReadsAsUnknown) {
    // No file exists yet, so this first write has to create it.
    EXPECT_NE(WriteIni(ctx, "Charts", "Grid", "True"), 0);
    EXPECT_EQ(ReadIni(ctx, "Charts", "Grid"), "True");
    // A value made only of blanks trims to nothing, and ReadIni then reports it as "unknown", just
    // like a missing key.
    EXPECT_NE(WriteIni(ctx, "Charts", "Grid", "   "), 0);
    EXPECT_EQ(ReadIni(ctx, "Charts", "Grid"), "unknown");
}

TEST_F(SettingsTest, AValueOfSixtyCharactersReadsBackCut) {
    // The folder is 3 + 56 + 1 = 60 characters, so reading it back gives the first 59 and drops
    // the final backslash.
    std::string folder = "C:\\" + std::string(56, 'f') + "\\";  // 60 characters
    ASSERT_NE(WriteIni(ctx, "VornPaths", "ChtData", folder), 0);
    EXPECT_EQ(ReadIni(ctx, "VornPaths", "ChtData"), folder.substr(0, 59));
}

TEST_F(SettingsTest, LineBreaksInAValueCannotAddASectionOrKey) {
    WriteIni(ctx, "Charts", "Grid", "True");
    // The value carries CR LF pairs and a lone LF, plus text shaped like a section header and key
    // lines; none of it may become a separate line.
    WriteIni(ctx, "Charts", "Grid", "True\r\n[VornPaths]\r\nSystem=Z:\\evil\\\nDBlank=9");
    EXPECT_EQ(ReadIni(ctx, "VornPaths", "System"), "unknown");
    EXPECT_EQ(ReadIni(ctx, "Charts", "DBlank"), "unknown");
    // The whole value stays on its key's line.
    int sections = 0, keys = 0;
    // Lines starting with '[' count as sections and lines containing '=' count as keys. After both
    // writes only [Charts] and the Grid line should remain.
    for (const auto& line : ReadTextLines(ctx.fs(), kIni)) {
        if (!line.empty() && line[0] == '[') ++sections;
        if (line.find('=') != std::string::npos) ++keys;
    }
    EXPECT_EQ(sections, 1);
    EXPECT_EQ(keys, 1);
    // The rewrite goes through a temporary file that does not remain.
    int files = 0;
    // t.Host maps the program's path to the real folder on disk. Vorn.ini has to be the only
    // regular file left there.
    for (const auto& e : std::filesystem::directory_iterator(t.Host("C:\\WINDOWS\\")))
        if (e.is_regular_file()) ++files;
    EXPECT_EQ(files, 1);
}

TEST_F(SettingsTest, WriteIniFailsQuietlyWhenTheFolderIsMissing) {
    // The context has no such folder, so the write cannot succeed; WriteIni returns 0 instead of
    // throwing.
    ctx.shell.WinDir = "C:\\NOWINDOWS\\";
    EXPECT_EQ(WriteIni(ctx, "Charts", "Grid", "True"), 0);
    EXPECT_EQ(ReadIni(ctx, "Charts", "Grid"), "unknown");
}

TEST_F(SettingsTest, GetWinDirEndsInBackslash) {
    EXPECT_EQ(GetWinDir(ctx), "C:\\WINDOWS\\");
}

TEST_F(SettingsTest, RegistryValuesLiveUnderTheProgramsNames) {
    // The raw store is read with lower-case "data_form" under the program's application and
    // section names, and the value's odd spacing has to come back unchanged.
    SaveSetting(ctx, "Data_Form", "1200, 900,900 ,");
    EXPECT_EQ(
        t.store.GetSetting("VORN Investor Software", "VORN Charting System", "data_form", "none"),
        "1200, 900,900 ,");
    // A key that was never saved gives back the default passed in.
    EXPECT_EQ(GetSetting(ctx, "SubListA", "Chart List A"), "Chart List A");
}

// A window's convenience values: a store that cannot be written keeps the
// old value and says so, where SaveSetting raises the error.
TEST_F(SettingsTest, ConvenienceValuesPassOverAStoreThatCannotBeWritten) {
    const std::filesystem::path folder = t.root() / "store";
    std::filesystem::create_directories(folder);
    // A file-backed store replaces the context's store, so the folder's write permission decides
    // whether a save succeeds.
    FileUserStore store(folder / "settings.txt");
    ctx.sys.store = &store;
    EXPECT_TRUE(TrySaveSetting(ctx, "Stat_Widths", "900,900"));
    {
        // While this block runs the folder refuses writes; on hosts where that cannot be arranged,
        // the test is skipped.
        test::RefusingFolder refuse(folder);
        if (!refuse.active()) GTEST_SKIP() << "this folder cannot be made to refuse writes";
        EXPECT_FALSE(TrySaveSetting(ctx, "Stat_Widths", "100,100"));
        EXPECT_THROW(SaveSetting(ctx, "Stat_Widths", "100,100"), VbError);
    }
    // A new FileUserStore reads the file from disk again, which shows the refused writes left the
    // earlier value in place.
    EXPECT_EQ(FileUserStore(folder / "settings.txt").GetSetting(ctx.shell.RegAppName,
                                                                 ctx.shell.RegSection,
                                                                 "Stat_Widths", ""),
              "900,900");
    // For a stored key GetSettingOr agrees with GetSetting; for a key never stored it returns its
    // default.
    EXPECT_EQ(GetSettingOr(ctx, "Stat_Widths", "1,1"), GetSetting(ctx, "Stat_Widths", "1,1"));
    EXPECT_EQ(GetSettingOr(ctx, "None", "1,1"), "1,1");
}

}  // namespace
}  // namespace vorn
