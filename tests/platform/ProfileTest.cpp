/*
 * Checks ReadProfileString and WriteProfileString, which read or change one key of an INI-style
 * file reached through the test context's file system. Reads match names loosely and fall back to
 * a default. Writes keep every other line and leave the file unchanged when they fail.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "platform/Profile.h"
#include "support/Faults.h"
#include "support/TestContext.h"

namespace vorn {
namespace {

const char kIni[] = "C:\\WINDOWS\\Vorn.ini";

class Profile : public ::testing::Test {
protected:
    // The default buffer of 60 holds at most 59 characters of the value.
    std::string Read(const std::string& section, const std::string& key, int buffer = 60) {
        return ReadProfileString(tc.ctx.fs(), kIni, section, key, "", buffer);
    }
    bool Write(const std::string& section, const std::string& key, const std::string& value) {
        return WriteProfileString(tc.ctx.fs(), kIni, section, key, value);
    }
    test::TestContext tc;
};

TEST_F(Profile, NamesMatchRegardlessOfCaseAndSurroundingBlanks) {
    tc.WriteFile(kIni,
                 "; settings\r\n"
                 "[CHTPage]\r\n"
                 "PPTop=100\r\n"
                 "[Charts]\r\n"
                 "  Sw = 12 \r\n"
                 "Line Width=2\n"
                 "[ Download ]\r\n"
                 "UpdateAll=True\r\n"
                 "Empty=\r\n"
                 "Quoted=\"a b\"\r\n"
                 "[charts]\r\n"
                 "Sw=99\r\n"
                 "Late=1\r\n"
                 "[Download]\r\n"
                 "UpdateAll=False\r\n"
                 "NoEnd=x");
    struct Case {
        const char* section;
        const char* key;
        const char* value;
    };
    // Section and key names match ignoring case and outer blanks but not inner ones, so
    // "LineWidth" misses "Line Width". Values lose outer blanks but keep quotes. Only the first of
    // duplicate sections is searched, so Late and Sw=99 under the later [charts] are not found.
    // The comment line naming settings is no section.
    for (const Case& c : {Case{"ChtPage", "PPTop", "100"}, Case{" chtpage ", "pptop", "100"},
                          Case{"Charts", "SW", "12"},  // first of duplicate sections wins
                          Case{"Charts", "Line Width", "2"}, Case{"Charts", "LineWidth", "dflt"},
                          Case{"Charts", "Late", "dflt"}, Case{"Download", "UpdateAll ", "True"},
                          Case{"Download", "Empty", ""}, Case{"Download", "Quoted", "\"a b\""},
                          Case{"Download", "NoEnd", "dflt"}, Case{"Missing", "PPTop", "dflt"},
                          Case{"Charts", "Missing", "dflt"}, Case{"settings", "x", "dflt"}}) {
        EXPECT_EQ(ReadProfileString(tc.ctx.fs(), kIni, c.section, c.key, "dflt", 60), c.value)
            << c.section << "/" << c.key;
    }
    EXPECT_EQ(ReadProfileString(tc.ctx.fs(), "C:\\WINDOWS\\None.ini", "Charts", "Sw", "dflt", 60),
              "dflt");
}

TEST_F(Profile, ReadCutsToTheBuffer) {
    std::string longValue(70, 'x');
    // Cycling letters make any cut position visible in the result.
    for (int i = 0; i < 70; ++i) longValue[i] = static_cast<char>('a' + i % 26);
    tc.WriteFile(kIni, "[Charts]\r\nCFont=" + longValue + "\r\n");
    // The buffer counts one place beyond the text: 60 keeps 59 characters and 1 keeps none. The
    // default is cut the same way, so "default" becomes "def" with 4.
    EXPECT_EQ(Read("Charts", "CFont"), longValue.substr(0, 59));
    EXPECT_EQ(Read("Charts", "CFont", 145), longValue);
    EXPECT_EQ(Read("Charts", "CFont", 1), "");
    EXPECT_EQ(ReadProfileString(tc.ctx.fs(), kIni, "Charts", "None", "default", 4), "def");
}

TEST_F(Profile, WriteKeepsEveryOtherLine) {
    tc.WriteFile(kIni,
                 "; my settings\r\n"
                 "[Charts]\r\n"
                 "vheight = 5\r\n"
                 "Grid=True\r\n"
                 "\r\n"
                 "[OscDef]\n"
                 "RsiP=14\r\n");
    EXPECT_TRUE(Write("Charts", "VHeight", " 2 "));
    EXPECT_TRUE(Write("CHARTS", "Spacing", "3"));       // new key at the end of its section
    EXPECT_TRUE(Write("oscdef", "MMASet", "1,2, 3 "));  // inner blanks stay
    EXPECT_TRUE(Write("Adjustments", "Divs", "2"));     // new section at the end
    // The existing line keeps its key as written, blank included, and only its value is replaced,
    // trimmed. A new key follows the section's last non-blank line, and a new section goes at the
    // end. Every line ends with CR LF, the [OscDef] line included.
    EXPECT_EQ(tc.ReadFile(kIni),
              "; my settings\r\n"
              "[Charts]\r\n"
              "vheight =2\r\n"
              "Grid=True\r\n"
              "Spacing=3\r\n"
              "\r\n"
              "[OscDef]\r\n"
              "RsiP=14\r\n"
              "MMASet=1,2, 3\r\n"
              "[Adjustments]\r\n"
              "Divs=2\r\n");
    EXPECT_EQ(Read("Charts", "VHeight"), "2");
}

TEST_F(Profile, WriteStripsLineBreaksAndWritesTheFirstDuplicate) {
    tc.WriteFile(kIni, "[Charts]\r\nSw=1\r\nSw=2\r\n[Charts]\r\nSw=3\r\n");
    EXPECT_TRUE(Write("Charts", "SW", "4\r\n[Evil]\r\nx=1"));
    // Line breaks are removed from the value, so it cannot start a new line or section. Only the
    // first Sw of the first [Charts] changes.
    EXPECT_EQ(tc.ReadFile(kIni), "[Charts]\r\nSw=4[Evil]x=1\r\nSw=2\r\n[Charts]\r\nSw=3\r\n");
    EXPECT_EQ(Read("Evil", "x"), "");
}

TEST_F(Profile, WriteCreatesAMissingFile) {
    // The file and its section are created, with the blanks around both names dropped.
    EXPECT_TRUE(Write(" ChtPage ", "Orient ", "2"));
    EXPECT_EQ(tc.ReadFile(kIni), "[ChtPage]\r\nOrient=2\r\n");
    EXPECT_EQ(Read("CHTPage", "orient"), "2");
}

TEST_F(Profile, FailedWriteLeavesTheFile) {
    EXPECT_FALSE(WriteProfileString(tc.ctx.fs(), "C:\\nofolder\\Vorn.ini", "Charts", "Sw", "1"));
    EXPECT_FALSE(tc.Exists("C:\\nofolder\\Vorn.ini"));
    // A folder in the file's place cannot be replaced.
    std::filesystem::create_directories(tc.Host("C:\\WINDOWS\\Dir.ini\\keep"));
    EXPECT_FALSE(WriteProfileString(tc.ctx.fs(), "C:\\WINDOWS\\Dir.ini", "Charts", "Sw", "1"));
    EXPECT_TRUE(std::filesystem::is_directory(tc.Host("C:\\WINDOWS\\Dir.ini\\keep")));

    tc.WriteFile(kIni, "[Charts]\r\nSw=1\r\n");
    bool written = true;
    {
        // RefusingFolder makes the folder refuse writes while it lives. The result is kept in
        // written and checked once the folder is back to normal.
        test::RefusingFolder refuse(tc.Host("C:\\WINDOWS\\"));
        if (!refuse.active()) GTEST_SKIP() << "this folder cannot be made to refuse writes";
        written = Write("Charts", "Sw", "2");
    }
    EXPECT_FALSE(written);
    EXPECT_EQ(tc.ReadFile(kIni), "[Charts]\r\nSw=1\r\n");
}

TEST_F(Profile, ByteOrderMarkBeforeTheFirstSection) {
    tc.WriteFile(kIni, "\xEF\xBB\xBF[Charts]\r\nSw=1\r\n");
    EXPECT_EQ(Read("Charts", "Sw"), "1");
    EXPECT_TRUE(Write("Charts", "Sw", "2"));
    // The byte order mark stays in front and the section after it is found, so no second [Charts]
    // is appended.
    EXPECT_EQ(tc.ReadFile(kIni), "\xEF\xBB\xBF[Charts]\r\nSw=2\r\n");  // no second section
}

TEST_F(Profile, ReadOnlyFileIsKept) {
    // Refused by the file's mode, for root as well.
    tc.WriteFile(kIni, "[Charts]\r\nSw=1\r\n");
    // Only the owner's read bit is left, so the write must fail and the file stay as it was.
    std::filesystem::permissions(tc.Host(kIni), std::filesystem::perms::owner_read);
    EXPECT_FALSE(Write("Charts", "Sw", "2"));
    EXPECT_EQ(tc.ReadFile(kIni), "[Charts]\r\nSw=1\r\n");
    EXPECT_EQ(Read("Charts", "Sw"), "1");
}

}  // namespace
}  // namespace vorn
