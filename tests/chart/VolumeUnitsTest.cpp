// Volume units from the data service's whole-market files, and the compare
// file of the relative-strength oscillators.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "chart/CompareFile.h"
#include "chart/VolumeUnits.h"
#include "datafiles/MainFile.h"
#include "platform/Errors.h"
#include "support/TestContext.h"

namespace vorn {
namespace {

const char* const kService = "C:\\derbo\\";

// A main file of 61-byte records: the code at offset 22, the volume code at 56.
std::string MainFile(const std::vector<std::pair<std::string, std::string>>& recs) {
    std::string bytes;
    for (const auto& [code, vol] : recs) {
        std::string r(kMainFileRecordLength, 'x');
        r.replace(22, 6, (code + "      ").substr(0, 6));
        r.replace(56, 2, (vol + "  ").substr(0, 2));
        bytes += r;
    }
    return bytes;
}

class VolumeUnitsTest : public ::testing::Test {
protected:
    VolumeUnitsTest() {
        t.UseDefaultFolders();
        ctx.shell.DownloadSystemFolder = kService;
        ctx.chart.Series.VolMin = 10;
        ctx.chart.Series.VolMax = 900;
        ctx.chart.Series.VolAvg = 300;
        Code("BHP");
    }
    void Code(const std::string& code) { ctx.data.NameRec.Code = (code + "      ").substr(0, 6); }
    void Put(const std::string& name, const std::string& bytes) {
        t.WriteFile(std::string(kService) + name, bytes);
    }
    // "WMPaths.lst" with the given folder lines 1 to 5 and 7.
    void WMPaths(const std::vector<std::string>& lines) {
        std::string text;
        for (const auto& l : lines) text += l + "\r\n";
        t.WriteFile("C:\\vornwin\\WMPaths.lst", text);
    }
    // The chart window's call: volume wanted and shown by the load.
    void SetUnits() {
        SetVolumeUnits(ctx, ctx.data.NameRec.Code,
                       ctx.chartwin.VolumeWanted && ctx.chartwin.VolumeShown, ctx.chart);
    }
    std::string Units() {
        SetUnits();
        return ctx.chart.VolumeUnits;
    }

    test::TestContext t;
    Context& ctx = t.ctx;
};

TEST(VolumeUnitLabel, TableOfCodes) {
    const std::pair<int, const char*> table[] = {
        {-4, "'000000"}, {-3, "'00000"}, {-2, "'0000"}, {-1, "'000"}, {0, "'00"}, {1, "'0"},
        {2, "'00"},      {3, "x000"},    {4, "x0000"},  {5, ""},      {-5, ""}};
    for (const auto& [code, label] : table) EXPECT_EQ(VolumeUnitLabel(code), label) << code;
    EXPECT_EQ(VolumeCodeValue("  "), 0);
    EXPECT_EQ(VolumeCodeValue("-2"), -2);
    EXPECT_EQ(VolumeCodeValue(" 3"), 3);
}

TEST_F(VolumeUnitsTest, NothingChangesWhileVolumeIsNotWanted) {
    ctx.chart.VolumeUnits = "x000";
    ctx.chart.VolScaleMax = 5;
    for (bool wanted : {false, true}) {
        ctx.chartwin.VolumeWanted = wanted;
        ctx.chartwin.VolumeShown = !wanted;
        EXPECT_EQ(Units(), "x000");
        EXPECT_EQ(ctx.chart.VolScaleMax, 5);
    }
}

TEST_F(VolumeUnitsTest, ServiceOneSearchesTheMainFilesInOrder) {
    ctx.shell.DataService = 1;
    Put("Mainfile.ASX", MainFile({{"AAA", "3"}, {"BH", "4"}}));
    Put("Mainfile.OVS", MainFile({{"bhp", "-1"}, {"BHP", "2"}}));
    Put("Mainfile.SFE", MainFile({{"BHP", "3"}}));
    // Found by whole code (record upper-cased) in the second file; the third is not reached.
    EXPECT_EQ(Units(), "'000");
    EXPECT_EQ(ctx.chart.VolScaleMin, 10);
    EXPECT_EQ(ctx.chart.VolScaleMax, 900);
    EXPECT_EQ(ctx.chart.VolScaleAvg, 300);

    Code("ZZZ");  // on no file
    EXPECT_EQ(Units(), "");
    Code("AAA");
    EXPECT_EQ(Units(), "x000");
    // A code the name file holds in lower case is found in any case.
    Code("aaa");
    EXPECT_EQ(Units(), "x000");
}

TEST_F(VolumeUnitsTest, ServiceOneTakesTheAsxFileBeforeTheOverseasOne) {
    ctx.shell.DataService = 1;
    Put("Mainfile.ASX", MainFile({{"BHP", "3"}}));
    Put("Mainfile.OVS", MainFile({{"BHP", "-1"}}));
    EXPECT_EQ(Units(), "x000");
}

TEST_F(VolumeUnitsTest, ServiceOneSkipsMissingAndEmptyFilesAndOddCodes) {
    ctx.shell.DataService = 1;
    Put("Mainfile.OVS", std::string(60, ' '));  // no whole record
    Put("Mainfile.SFE", MainFile({{"BHP", "5"}, {"XYZ", "  "}}));
    EXPECT_EQ(Units(), "");  // code 5 has no label
    Code("XYZ");
    EXPECT_EQ(Units(), "'00");  // blank reads as 0

    ctx.shell.DownloadSystemFolder = " ";
    EXPECT_EQ(Units(), "");
    EXPECT_EQ(ctx.chart.VolScaleMax, 900);  // the scale copies are made all the same
}

TEST_F(VolumeUnitsTest, ServiceThreeChoosesTheFileByTheCurrentDataFolder) {
    ctx.shell.DataService = 3;
    WMPaths({"C:\\wm\\sum\\", "C:\\wm\\idx\\", " c:\\WM\\SFE\\  ", "C:\\wm\\ovs\\", "C:\\wm\\opt\\",
             " 0", "C:\\wm\\asx\\"});
    Put("WMDef.Lst", "1,0,-2\r\n1,0,0\r\n");
    Put("WMMain.SFE", MainFile({{"APZ", "1"}, {"BHX", "-3"}, {"BHP", "4"}}));
    Put("WMMain.OVS", MainFile({{"BHP", "-4"}}));
    Put("WMMain.OPT", MainFile({{"BHPX", "3"}}));
    Put("Mainfile.ASX", MainFile({{"BHP", "1"}}));

    const std::pair<const char*, const char*> cases[] = {
        {"C:\\wm\\sum\\", "'0000"},   // WMDef record 1
        {"C:\\wm\\idx\\", "'00"},     // WMDef record 2
        {"C:\\WM\\sfe\\", "'00000"},  // other case: the first code starting "BH"
        {"C:\\wm\\ovs\\", "'000000"}, {"C:\\wm\\opt\\", "x000"},  // first three characters
        {"C:\\wm\\asx\\", "'0"},      {"C:\\elsewhere\\", ""}};
    for (const auto& [folder, label] : cases) {
        ctx.shell.ChtData = folder;
        EXPECT_EQ(Units(), label) << folder;
    }
}

TEST_F(VolumeUnitsTest, ServiceThreeWithoutItsFiles) {
    ctx.shell.DataService = 3;
    ctx.shell.ChtData = "C:\\wm\\sum\\";
    EXPECT_EQ(Units(), "");  // no "WMPaths.lst"
    WMPaths({"C:\\wm\\sum\\"});
    EXPECT_EQ(Units(), "");  // no "WMDef.Lst"
    Put("WMDef.Lst", "1,0\r\n");
    EXPECT_THROW(SetUnits(), VbError);  // a short file: the chart reports it
}

TEST_F(VolumeUnitsTest, OtherServicesHaveNoUnit) {
    Put("Mainfile.ASX", MainFile({{"BHP", "1"}}));
    for (int service : {0, 2, 4, 5}) {
        ctx.shell.DataService = static_cast<std::int16_t>(service);
        ctx.chart.VolumeUnits = "x";
        EXPECT_EQ(Units(), "") << service;
    }
}

// ---- compare file -----------------------------------------------------------

TEST(CheckRMXFile, NameOfAValidFileElseTheMessage) {
    test::TestContext t;
    Context& ctx = t.ctx;
    t.WriteFile("C:\\vornwin\\data\\xao.wdt", std::string(50, ' '));
    t.WriteFile("C:\\vornwin\\data\\xao.txt", "");
    t.WriteFile("C:\\vornwin\\data\\empty.WDT", "");

    ctx.chartsettings.CompFile = "C:\\vornwin\\data\\xao.wdt";
    ctx.chart.CompName = CheckRMXFile(ctx.fs(), ctx.messages(), ctx.chartsettings.CompFile);
    EXPECT_EQ(ctx.chart.CompName, "XAO");
    ctx.chartsettings.CompFile =
        "C:\\VORNWIN\\DATA\\Empty.WDT";  // any case; an empty file is a file
    ctx.chart.CompName = CheckRMXFile(ctx.fs(), ctx.messages(), ctx.chartsettings.CompFile);
    EXPECT_EQ(ctx.chart.CompName, "EMPTY");
    EXPECT_TRUE(t.messages.shown.empty());

    for (const char* bad : {"C:\\vornwin\\data\\missing.wdt", "C:\\vornwin\\data\\xao.txt",
                            "xao.wdt", "unknown", "", "   "}) {
        ctx.chart.CompName = "OLD";
        ctx.chartsettings.CompFile = bad;
        ctx.chart.CompName = CheckRMXFile(ctx.fs(), ctx.messages(), ctx.chartsettings.CompFile);
        EXPECT_EQ(ctx.chart.CompName, "") << bad;
    }
    ASSERT_EQ(t.messages.shown.size(), 6u);  // every failed call shows the message again
    const auto& m = t.messages.shown.back();
    EXPECT_EQ(m.text,
              "RMX/RMO Compare file path/file details are invalid. Reset details in Chart Defaults "
              "available from the Chart Select window");
    EXPECT_EQ(m.title, "RMX/RMO Compare file");
    EXPECT_EQ(m.style, mb::OKOnly);
}

}  // namespace
}  // namespace vorn
