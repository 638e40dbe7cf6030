/*
 * Tests for the chart defaults dialog. Each test writes a settings file at kIni, opens a
 * ChartDefaults under an opener command, and drives its period boxes, averages, toggles and
 * compare path. It then checks the file through ReadIni and the shared ChartSettingsState. BoxOf
 * maps a settings field back to its dialog box through PeriodBoxOf. KeysOf recovers a section's
 * key order from the raw file text. Open writes the file before constructing the dialog, because
 * opening reloads the settings from that file.
 */
#include "chartsettings/ChartDefaults.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/Text.h"
#include "settings/ChartSettingsLoad.h"
#include "settings/Settings.h"
#include "support/FakeChartWindow.h"
#include "support/TestContext.h"

namespace vorn {
namespace {

using S = ChartSettingsState;
// The settings file the tests write and ReadIni reads back; it sits under the WinDir the fixture
// sets.
const char* const kIni = "C:\\WINDOWS\\Vorn.ini";
// A compare file that exists: the fixture creates it empty, so Save and PathLeft accept this path.
const char* const kCompare = "C:\\vornwin\\data\\XAO.WDT";
// The exact message text Save and PathLeft show when the compare path names no existing file.
const char* const kCompareMissing =
    "RMO/RMX compare file not found.\r\nEnter path and file details\r\n"
    "Example   c:\\vornwin\\data\\ALODB.WDT";

// Linear scan comparing pointers to members. It returns -1 when no box is bound to the field;
// EveryPeriodKeyHasOneBox checks that each key field has exactly one box.
int BoxOf(std::int16_t S::*field) {
    for (int box = 0; box < kPeriodBoxes; ++box)
        if (PeriodBoxOf(box).field == field) return box;
    return -1;
}

// The keys of one section of the settings file, in file order.
std::vector<std::string> KeysOf(const std::string& ini, const std::string& section) {
    // Keys are collected only while the last section header seen matches, so a later header ends
    // the section.
    std::vector<std::string> keys;
    bool in = false;
    for (const std::string& line : Split(ini, '\n')) {
        // Everything from the first carriage return on is cut before trimming, so CRLF files
        // compare like LF ones.
        const std::string l = Trim(line.substr(0, line.find('\r')));
        // Any line starting with '[' switches sections, whether or not it matches; blank lines and
        // lines without '=' are skipped.
        if (!l.empty() && l[0] == '[') {
            in = l == "[" + section + "]";
        } else if (in && l.find('=') != std::string::npos) {
            // The key is the text before the first '=', e.g. "StochK=14" gives "StochK".
            keys.push_back(l.substr(0, l.find('=')));
        }
    }
    return keys;
}

struct ChartDefaultsTest : ::testing::Test {
    // Declared first so the references below bind to an already constructed context.
    test::TestContext t;
    Context& ctx = t.ctx;
    S& cs = ctx.chartsettings;

    ChartDefaultsTest() {
        // The folders and WinDir are set before any file is written, so kIni and kCompare resolve
        // under them.
        t.UseDefaultFolders();
        ctx.shell.WinDir = "C:\\WINDOWS\\";
        // Written empty here, so tests that name kCompare find an existing file.
        t.WriteFile(kCompare, "");
    }
    // A dialog opened by `opener` on the settings file `ini`.
    ChartDefaults Open(ChartCommand opener, const std::string& ini, SelectionAverageFn fn = {}) {
        // The file is written before the dialog exists, since Open reads every setting back from
        // it.
        t.WriteFile(kIni, ini);
        // The opener decides the help context, whether scale changes are allowed, and what Finish
        // refreshes.
        ctx.chartwin.ChartCmdCode = opener;
        ChartDefaults d(ctx, std::move(fn));
        d.Open();
        return d;
    }
    // A key missing from the file reads back as "unknown" in these tests.
    std::string Ini(const char* section, const char* key) { return ReadIni(ctx, section, key); }
};

TEST_F(ChartDefaultsTest, EveryPeriodKeyHasOneBox) {
    // Each of the 44 keys is bound to exactly one box.
    ASSERT_EQ(OscPeriodKeys().size(), size_t(kPeriodBoxes));
    for (const IndicatorKey& k : OscPeriodKeys()) {
        int boxes = 0;
        // A bool adds as 0 or 1, so this counts the boxes whose field matches the key.
        for (int box = 0; box < kPeriodBoxes; ++box) boxes += PeriodBoxOf(box).field == k.field;
        EXPECT_EQ(boxes, 1) << k.key;
    }
}

TEST_F(ChartDefaultsTest, SaveWritesTheSetInKeyOrderAsWholeNumbersAndWords) {
    ChartDefaults d = Open(chtdef::FromMainWindow, "");
    // Padded with spaces; CompFile is expected to be saved without them.
    d.CompPath = std::string(" ") + kCompare + " ";
    struct Case {
        std::int16_t S::*field;
        const char* text;
        const char* key;
        const char* saved;
    };
    // Worked cases: "12abc" keeps its leading digits 12, and an empty box saves 0. Halves go to
    // the even neighbour: 2.5 gives 2 and 3.5 gives 4. Surrounding spaces are dropped, and "9e99"
    // does not fit 16 bits, so it saves 0.
    const Case cases[] = {
        {&S::StochK, "14", "StochK", "14"}, {&S::StochD, "-3", "StochD", "-3"},
        {&S::RsiP, "12abc", "RsiP", "12"},  {&S::RsiPW, "", "RsiPW", "0"},
        {&S::Md1, "2.5", "Md1", "2"},       {&S::Md1W, "3.5", "Md1W", "4"},
        {&S::DMXW, " 7 ", "DMXW", "7"},     {&S::VtyD, "9e99", "VtyD", "0"},
    };
    for (const Case& c : cases) d.PeriodChanged(BoxOf(c.field), c.text);
    // A box changed at every keystroke keeps its last value that fits.
    d.PeriodChanged(BoxOf(&S::CopD), "25");
    d.PeriodChanged(BoxOf(&S::CopD), "9e99");
    // Boxes in Av1D, Av2D, Av1W, Av2W order. "abc" saves 0, "-1" is kept, and "1e6" leaves Av2W at
    // its earlier 0.
    d.Averages = {"20", "abc", "-1", "1e6"};
    ASSERT_TRUE(d.Save());

    for (const Case& c : cases) EXPECT_EQ(Ini("OscDef", c.key), c.saved) << c.text;
    EXPECT_EQ(Ini("OscDef", "CopD"), "25");
    EXPECT_EQ(cs.CopD, 25);
    EXPECT_EQ(Ini("OscDef", "CompFile"), kCompare);
    EXPECT_EQ(Ini("Charts", "Av1D"), "20");
    EXPECT_EQ(Ini("Charts", "Av2D"), "0");
    EXPECT_EQ(Ini("Charts", "Av1W"), "-1");
    EXPECT_EQ(Ini("Charts", "Av2W"), "0");  // beyond a period: the variable as it was

    std::vector<std::string> order;
    for (const IndicatorKey& k : OscPeriodKeys()) order.push_back(k.key);
    // OscDef is written as the period keys in OscPeriodKeys order, then these nine flags.
    for (const char* k : {"CompFile", "BCCalTp", "LCalTp", "VCalTp", "CutVols", "ShowOsc", "FXRev",
                          "FillIn", "RFAve"})
        order.push_back(k);
    EXPECT_EQ(KeysOf(t.ReadFile(kIni), "OscDef"), order);  // MMASet is not written
    EXPECT_EQ(KeysOf(t.ReadFile(kIni), "Charts"),
              (std::vector<std::string>{"Av1D", "Av2D", "Av1W", "Av2W", "AvOne", "AvTwo", "AvCalc",
                                        "ScMethod"}));

    // Flags missing from the file: their controls stay blank or clear and
    // save as False, but a clear "FX reversed" box means FX drawn normally.
    for (const char* key : {"BCCalTp", "LCalTp", "VCalTp", "CutVols", "ShowOsc", "FillIn", "RFAve"})
        EXPECT_EQ(Ini("OscDef", key), "False") << key;
    EXPECT_EQ(Ini("OscDef", "FXRev"), "True");
    EXPECT_EQ(Ini("Charts", "AvOne"), "False");
    EXPECT_EQ(Ini("Charts", "AvCalc"), "False");
    EXPECT_EQ(Ini("Charts", "ScMethod"), "True");
    EXPECT_EQ(cs.FXRev, "True");
    EXPECT_TRUE(t.messages.shown.empty());
}

TEST_F(ChartDefaultsTest, OpeningReloadsTheFileAndStoredFlagsSaveUnchanged) {
    // Open reloads from the file, so these in-memory values are replaced: StochK becomes 14 and
    // AvOne False.
    cs.StochK = 99;  // changed in memory only: lost
    cs.AvOne = "True";
    ChartDefaults d =
        Open(chtdef::FromChartWindow,
             std::string("[OscDef]\r\nStochK=14\r\nRmxPW=-2\r\nBCCalTp=True\r\nCutVols=False\r\n"
                         "FXRev=False\r\nFillIn=True\r\nMMASet=3,5,8\r\nCompFile=") +
                 kCompare +
                 "\r\n[Charts]\r\nAv1W=30\r\nAvOne=False\r\nAvCalc=True\r\nScMethod=False\r\n");
    // The help context the chart-window opener sets while the dialog is open.
    EXPECT_EQ(ctx.shell.HelpContext, "405");
    EXPECT_EQ(cs.StochK, 14);
    EXPECT_EQ(d.Periods[size_t(BoxOf(&S::StochK))], "14");
    EXPECT_EQ(d.Periods[size_t(BoxOf(&S::RmxPW))], "-2");
    // A period key absent from the file opens as "0".
    EXPECT_EQ(d.Periods[size_t(BoxOf(&S::StochD))], "0");
    // Index 2 is the Av1W box, which the file sets to 30.
    EXPECT_EQ(d.Averages[2], "30");
    EXPECT_EQ(d.CompPath, kCompare);
    EXPECT_EQ(d.Toggle(DefaultsToggle::BarScale), "Logarithmic");
    EXPECT_EQ(d.Toggle(DefaultsToggle::LineScale), "");  // missing: as designed
    EXPECT_EQ(d.Toggle(DefaultsToggle::VolumeHeight), "Full Height");
    EXPECT_EQ(d.Toggle(DefaultsToggle::AverageOne), "OFF");
    EXPECT_EQ(d.Toggle(DefaultsToggle::AverageTwo), "OFF");
    EXPECT_EQ(d.Toggle(DefaultsToggle::Calculation), "Exponential");
    EXPECT_EQ(d.Toggle(DefaultsToggle::ScaleMethod), "Name File");
    EXPECT_TRUE(d.ChangeScalesEnabled);
    EXPECT_TRUE(d.Check(DefaultsCheck::FxReversed));
    EXPECT_TRUE(d.Check(DefaultsCheck::FillIn));
    EXPECT_FALSE(d.Check(DefaultsCheck::AlwaysShowBox));

    // Flags read from the file save back unchanged. MMASet, which the dialog does not write, keeps
    // its file value.
    ASSERT_TRUE(d.Save());
    EXPECT_EQ(Ini("OscDef", "BCCalTp"), "True");
    EXPECT_EQ(Ini("OscDef", "CutVols"), "False");
    EXPECT_EQ(Ini("OscDef", "FXRev"), "False");
    EXPECT_EQ(Ini("OscDef", "FillIn"), "True");
    EXPECT_EQ(Ini("OscDef", "MMASet"), "3,5,8");
    EXPECT_EQ(Ini("Charts", "AvCalc"), "True");
    EXPECT_EQ(Ini("Charts", "ScMethod"), "False");
    EXPECT_EQ(cs.ScMethod, "False");
}

TEST_F(ChartDefaultsTest, BoxesStoreOnChangeOnLeavingOrOnlyBySave) {
    ChartDefaults d = Open(chtdef::FromMainWindow, "");
    struct Case {
        std::int16_t S::*field;
        StoreWhen when;
    };
    const Case cases[] = {
        {&S::CopD, StoreWhen::OnChange},   {&S::HolyW, StoreWhen::OnChange},
        {&S::VtyD, StoreWhen::OnChange},   {&S::WmsW, StoreWhen::OnChange},
        {&S::WmsA, StoreWhen::OnLeaving},  {&S::ERA, StoreWhen::OnLeaving},
        {&S::RmxAW, StoreWhen::OnLeaving}, {&S::DMA, StoreWhen::OnSave},
        {&S::DMXW, StoreWhen::OnSave},     {&S::MMW, StoreWhen::OnSave},
    };
    for (const Case& c : cases) {
        const int box = BoxOf(c.field);
        d.PeriodChanged(box, "33");
        // Before leaving, only boxes that store on change have taken 33; the rest still hold the 0
        // an empty file gives.
        EXPECT_EQ(cs.*c.field, c.when == StoreWhen::OnChange ? 33 : 0) << box;
        d.PeriodLeft(box);
        // Leaving also stores the OnLeaving boxes; OnSave boxes stay 0 until Save.
        EXPECT_EQ(cs.*c.field, c.when == StoreWhen::OnSave ? 0 : 33) << box;
    }
}

TEST_F(ChartDefaultsTest, TogglesTurnTheirTextAndSomeTheirVariable) {
    ChartDefaults d = Open(chtdef::FromSelection, "");
    // "OFF" next to "Average 1" makes AvOne true at once.
    d.FlipToggle(DefaultsToggle::AverageOne);
    EXPECT_EQ(d.Toggle(DefaultsToggle::AverageOne), "ON");
    EXPECT_EQ(cs.AvOne, "True");
    d.FlipToggle(DefaultsToggle::AverageOne);
    EXPECT_EQ(cs.AvOne, "False");

    struct Case {
        DefaultsToggle t;
        const char* first;
        const char* second;
    };
    const Case cases[] = {
        {DefaultsToggle::BarScale, "Logarithmic", "Arithmetic"},
        {DefaultsToggle::VolumeHeight, "Full Height", "Limit Height"},
        {DefaultsToggle::Calculation, "Simple Moving", "Exponential"},
    };
    for (const Case& c : cases) {
        d.FlipToggle(c.t);
        EXPECT_EQ(d.Toggle(c.t), c.first);
        d.FlipToggle(c.t);
        EXPECT_EQ(d.Toggle(c.t), c.second);
    }
    // An empty file leaves these variables at "unknown", and flipping a toggle only changes its
    // text.
    EXPECT_EQ(cs.BCCalTp, "unknown");  // only SAVE stores these
    EXPECT_EQ(cs.AvCalc, "unknown");

    // The scale method, "Automatic" until the file says otherwise.
    EXPECT_EQ(d.Toggle(DefaultsToggle::ScaleMethod), "Automatic");
    EXPECT_FALSE(d.ChangeScalesEnabled);
    EXPECT_FALSE(d.ChangeScalesAllowed());
    d.FlipToggle(DefaultsToggle::ScaleMethod);
    EXPECT_EQ(d.Toggle(DefaultsToggle::ScaleMethod), "Name File");
    // The scale method toggle, unlike bar scale or calculation, stores its variable at once and
    // enables scale changes.
    EXPECT_EQ(cs.ScMethod, "False");
    EXPECT_TRUE(d.ChangeScalesEnabled);
    EXPECT_TRUE(d.ChangeScalesAllowed());

    ChartDefaults fromMain = Open(chtdef::FromMainWindow, "[Charts]\r\nScMethod=False\r\n");
    EXPECT_TRUE(fromMain.ChangeScalesEnabled);
    // From the main window, scale changes are enabled by the stored flag but still not allowed.
    EXPECT_FALSE(fromMain.ChangeScalesAllowed());
}

TEST_F(ChartDefaultsTest, RefusedWritesAreListedInOneMessage) {
    ChartDefaults d =
        Open(chtdef::FromMainWindow, std::string("[OscDef]\r\nCompFile=") + kCompare + "\r\n");
    namespace fs = std::filesystem;
    // The host copy of kIni becomes read-only, so each key write is refused while Save still
    // returns true.
    fs::permissions(t.Host(kIni), fs::perms::owner_read | fs::perms::group_read);
    ASSERT_TRUE(d.Save());
    ASSERT_EQ(t.messages.shown.size(), 1u);
    const auto& m = t.messages.shown[0];
    EXPECT_EQ(m.title, "Chart Defaults");
    EXPECT_EQ(m.style, mb::OKOnly);
    // Each refused key is followed by "; ", in write order: the OscDef periods and flags, then the
    // Charts keys.
    EXPECT_TRUE(m.text.starts_with("StochK; StochD; FXF; FXX; ")) << m.text;
    EXPECT_NE(m.text.find("; VtyW; CompFile; BCCalTp; "), std::string::npos);
    EXPECT_TRUE(m.text.ends_with("; Av2W; AvOne; AvTwo; AvCalc; ScMethod; ")) << m.text;
}

TEST_F(ChartDefaultsTest, MissingCompareFileStopsSaveAfterThePeriods) {
    ChartDefaults d = Open(chtdef::FromChartWindow, "[OscDef]\r\nBCCalTp=False\r\n");
    test::FakeChartWindow window(ctx);
    // The file has no CompFile key, so the path box opens on "unknown".
    EXPECT_EQ(d.CompPath, "unknown");
    d.PeriodChanged(BoxOf(&S::StochK), "21");
    d.FlipToggle(DefaultsToggle::BarScale);
    d.Averages[0] = "15";
    EXPECT_FALSE(d.Save());
    ASSERT_EQ(t.messages.shown.size(), 1u);
    EXPECT_EQ(t.messages.shown[0].text, kCompareMissing);
    EXPECT_EQ(t.messages.shown[0].title, "RMO/RMX Compare File");
    // Period keys are already written when the compare check fails; the Charts keys after it are
    // not (Av1D stays absent).
    EXPECT_EQ(Ini("OscDef", "StochK"), "21");
    EXPECT_EQ(Ini("OscDef", "VtyW"), "0");
    EXPECT_EQ(Ini("OscDef", "BCCalTp"), "False");
    EXPECT_EQ(cs.BCCalTp, "False");
    EXPECT_EQ(Ini("Charts", "Av1D"), "unknown");
    // A failed Save neither redraws the chart nor resets the opener, so the dialog stays in force.
    EXPECT_TRUE(window.calls.empty());
    EXPECT_EQ(ctx.chartwin.ChartCmdCode, chtdef::FromChartWindow);

    // Leaving the path box checks it too; an existing file is taken at once.
    d.CompPath = "  ";
    // A blank path fails the same check and shows the missing-file message a second time.
    EXPECT_FALSE(d.PathLeft());
    EXPECT_EQ(t.messages.shown.size(), 2u);
    d.CompPath = std::string(" ") + kCompare;
    // The leading space is trimmed, and an existing file is stored in memory without waiting for
    // Save.
    EXPECT_TRUE(d.PathLeft());
    EXPECT_EQ(cs.CompFile, kCompare);
}

TEST_F(ChartDefaultsTest, EachOpenerIsRefreshedByItsOwnMeans) {
    const std::string ini = std::string("[OscDef]\r\nCompFile=") + kCompare +
                            "\r\n[Charts]\r\nAv1D=10\r\nAv2D=20\r\nAv1W=4\r\nAv2W=8\r\n"
                            "AvOne=True\r\nAvTwo=False\r\n";
    test::FakeChartWindow window(ctx);
    struct Shown {
        int index;
        std::string caption;
        bool ticked;
        bool operator==(const Shown&) const = default;
    };
    // "W" picks the weekly averages Av1W/Av2W; any other period, here "A", picks the daily
    // Av1D/Av2D.
    for (const char* period : {"W", "A"}) {
        ctx.chartwin.ChartPeriod = PeriodOf(period);
        std::vector<Shown> boxes;
        ChartDefaults d =
            Open(chtdef::FromSelection, ini, [&](int i, const std::string& c, bool on) {
                // Finish reports each average box to the selection through fn: index, period text
                // and whether AvOne/AvTwo is on.
                boxes.push_back({i, c, on});
            });
        ASSERT_TRUE(d.Save());
        d.Finish();
        const std::vector<Shown> weekly{{0, "4", true}, {1, "8", false}};
        const std::vector<Shown> daily{{0, "10", true}, {1, "20", false}};
        EXPECT_EQ(boxes, *period == 'W' ? weekly : daily) << period;
        EXPECT_EQ(ctx.chartwin.ChartCmdCode, ChartCommand::None);
    }
    EXPECT_TRUE(window.calls.empty());

    // The chart window's dialog draws the chart again after SAVE and after Close.
    for (bool save : {true, false}) {
        ChartDefaults d = Open(chtdef::FromChartWindow, ini);
        if (save) {
            ASSERT_TRUE(d.Save());
        }
        const int events = t.host.doEvents;
        d.Finish();
        EXPECT_EQ(t.host.doEvents, events + 1);
        EXPECT_EQ(window.calls, std::vector<std::string>{"redraw"});
        EXPECT_EQ(ctx.chartwin.ChartCmdCode, ChartCommand::None);
        window.calls.clear();
    }

    ChartDefaults d = Open(chtdef::FromMainWindow, ini);
    ASSERT_TRUE(d.Save());
    d.Finish();
    // OnClosed puts the help context back to 99; the main-window opener causes no redraw.
    d.OnClosed();
    EXPECT_TRUE(window.calls.empty());
    EXPECT_EQ(ctx.chartwin.ChartCmdCode, ChartCommand::None);
    EXPECT_EQ(ctx.shell.HelpContext, "99");
}

}  // namespace
}  // namespace vorn
