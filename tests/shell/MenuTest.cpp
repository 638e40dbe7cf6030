// The menu table and the menu states by data service.
#include <gtest/gtest.h>

#include "common/MenuLocking.h"
#include "shell/MainMenu.h"
#include "support/FakeMainWindow.h"
#include "support/TestContext.h"

namespace vorn {
namespace {

// Level 0 rows are the top menus. They are collected in table order with their captions, where &
// marks the access key.
TEST(MainMenuTable, TopMenusSubmenusAndKeys) {
    std::vector<std::pair<std::string, std::string>> top;
    for (const auto& item : MainMenuItems())
        if (item.level == 0) top.emplace_back(item.name, item.caption);
    EXPECT_EQ(top,
              (std::vector<std::pair<std::string, std::string>>{{"mnuFile", "&File"},
                                                                {"mnuData", "&Edit"},
                                                                {"mnuAComms", "&Download"},
                                                                {"mnTools", "&Tools"},
                                                                {"mnuAnalysis", "&Chart Scans"},
                                                                {"mnuHelp", "&Help"}}));

    // MenuParent gives the name of the enclosing menu, which is mnOpen for items under it, and an
    // empty string for a top menu.
    EXPECT_EQ(MenuParent("mnuChartDisplay"), "mnOpen");
    EXPECT_EQ(MenuParent("mnOpen"), "mnuFile");
    EXPECT_EQ(MenuParent("mnuFundamtl"), "mnOpen");
    EXPECT_EQ(MenuParent("mnuPaths"), "mnuFile");
    EXPECT_EQ(MenuParent("mnuRestoreData"), "mnuBackup");
    EXPECT_EQ(MenuParent("mnuExit"), "mnuFile");
    EXPECT_EQ(MenuParent("mnuAdjExBtn"), "mnuAdjustData");
    EXPECT_EQ(MenuParent("mnuCodeChanged"), "mnTools");
    EXPECT_EQ(MenuParent("mnuAboutVorn"), "mnuHelp");
    EXPECT_EQ(MenuParent("mnuFile"), "");
    // IsMenu is true for entries that hold items of their own, such as mnOpen and mnuAdjustData,
    // and false for a plain command.
    EXPECT_TRUE(IsMenu("mnOpen"));
    EXPECT_TRUE(IsMenu("mnuAdjustData"));
    EXPECT_FALSE(IsMenu("mnuExit"));

    // F1 to F6, each on one item.
    std::map<std::string, std::string> keys;
    // Items without a shortcut have an empty string and are skipped; each of the six keys names
    // one item.
    for (const auto& item : MainMenuItems())
        if (!item.shortcut.empty()) keys[item.shortcut] = item.name;
    EXPECT_EQ(keys, (std::map<std::string, std::string>{{"F1", "mnSHlp"},
                                                        {"F2", "mnuChartDisplay"},
                                                        {"F3", "mnuViewNames"},
                                                        {"F4", "mnuViewData"},
                                                        {"F5", "nmIndCl"},
                                                        {"F6", "mnuChartDefaults"}}));

    // Only the OHLCV export is hidden and disabled at design.
    for (const auto& item : MainMenuItems()) {
        // mnuTFD is the only row that is both hidden and disabled in the table; every other row
        // starts visible and enabled.
        const bool tfd = item.name == "mnuTFD";
        EXPECT_EQ(item.visible, !tfd) << item.name;
        EXPECT_EQ(item.enabled, !tfd) << item.name;
    }
    // Items in order within the Tools menu, separators included.
    std::vector<std::string> tools;
    bool in = false;
    // in is set at each top menu and is true only at Tools. Level 1 rows under Tools are kept,
    // with an unnamed row standing for a separator written as "-". Deeper rows are left out.
    for (const auto& item : MainMenuItems()) {
        if (item.level == 0)
            in = item.name == "mnTools";
        else if (in && item.level == 1)
            tools.push_back(item.name.empty() ? "-" : item.name);
    }
    EXPECT_EQ(tools,
              (std::vector<std::string>{"mnuAdjustData", "-", "mnuCodeChanged", "mnuDataCk",
                                        "mnuMveData", "-", "mnuTextFile", "mnuTFD", "mnuCDupDts",
                                        "-", "mnuChkNameData", "mnuADCheck", "-", "mnuPntCol"}));

    // helpTopic is 0 where an item has no topic, as for mnuEIS. FindMenuItem returns nullptr for
    // an unknown name.
    EXPECT_EQ(FindMenuItem("mnuChartDisplay")->helpTopic, 400);
    EXPECT_EQ(FindMenuItem("mnuBackupData")->helpTopic, 650);
    EXPECT_EQ(FindMenuItem("mnuPntCol")->helpTopic, 750);
    EXPECT_EQ(FindMenuItem("mnuBourse")->helpTopic, 327);
    EXPECT_EQ(FindMenuItem("mnuEIS")->helpTopic, 0);
    EXPECT_EQ(FindMenuItem("nothing"), nullptr);
    // CaptionText drops each single & access marker and turns && into one &.
    EXPECT_EQ(CaptionText("Chart De&faults List"), "Chart Defaults List");
    EXPECT_EQ(CaptionText("Bac&kup / Restore"), "Backup / Restore");
    EXPECT_EQ(CaptionText("A && B"), "A & B");
}

struct MenuFixture : ::testing::Test {
    test::TestContext t;
    test::FakeMainWindow main;
    Context& ctx = t.ctx;
    MenuFixture() { ctx.shell.MainWindow = &main; }

    // enabled / visible of the four download items and the move-data item
    std::string States() {
        std::string out;
        // Each item adds two characters and a space: V or - for visible, then E or - for enabled.
        // For example, "V-" is an item that is shown but greyed.
        for (const char* name : {"mnuDERBO", "mnuSnap", "mnuBourse", "mnuEIS", "mnuMveData"}) {
            out += main.MenuVisible(name) ? "V" : "-";
            out += main.MenuEnabled(name) ? "E" : "-";
            out += " ";
        }
        return out;
    }
};

TEST_F(MenuFixture, LoadSetsTheServiceItemsByDataServiceAndSwitchA) {
    struct Case {
        int service;
        bool switchA;
        const char* states;  // DERBO Snap Bourse EIS MveData
    };
    // In this table, mnuDERBO and mnuSnap are enabled only for services 1 and 3 without SwitchA.
    // mnuBourse shows only for service 2 and mnuEIS only for 5. mnuMveData stays enabled and shows
    // only for service 3.
    const Case cases[] = {
        {1, false, "VE VE -- -- -E "}, {1, true, "V- V- -- -- -E "},  {3, false, "VE VE -- -- VE "},
        {3, true, "V- V- -- -- VE "},  {2, false, "V- V- VE -- -E "}, {2, true, "V- V- VE -- -E "},
        {4, false, "V- V- -- -- -E "}, {4, true, "V- V- -- -- -E "},  {5, false, "V- V- -- VE -E "},
        {5, true, "V- V- -- VE -E "},  {0, false, "V- V- -- -- -E "},
    };
    for (const auto& c : cases) {
        test::FakeMainWindow fresh;
        // A fresh fake window for each case keeps one case's states from carrying into the next.
        main = fresh;
        ctx.shell.DataService = static_cast<std::int16_t>(c.service);
        ctx.shell.SwitchA = c.switchA;
        SetServiceMenus(ctx, main);
        EXPECT_EQ(States(), c.states) << c.service << " " << c.switchA;
    }
}

TEST_F(MenuFixture, RestoreSetsOnlyTheEnabledStateByDataService) {
    struct Case {
        int service;
        bool switchA;
        const char* states;
    };
    // Starting from every item shown: only EIS service hides Bourse.
    const Case cases[] = {
        {1, false, "VE VE V- V- VE "}, {1, true, "V- V- V- V- VE "},  {3, false, "VE VE V- V- VE "},
        {3, true, "V- V- V- V- VE "},  {2, false, "V- V- VE V- VE "}, {2, true, "V- V- VE V- VE "},
        {4, false, "V- V- V- V- VE "}, {5, false, "V- V- -- VE VE "}, {5, true, "V- V- -- VE VE "},
    };
    for (const auto& c : cases) {
        test::FakeMainWindow fresh;
        main = fresh;
        ctx.shell.DataService = static_cast<std::int16_t>(c.service);
        ctx.shell.SwitchA = c.switchA;
        // Locking first means the restore has to re-enable the top menus, which is checked below.
        LockMainMenus(ctx);
        RestoreMainMenus(ctx);
        EXPECT_EQ(States(), c.states) << c.service << " " << c.switchA;
        for (const char* top : kAllTopMenus) EXPECT_TRUE(main.MenuEnabled(top)) << top;
    }

    // A hidden Bourse item stays hidden whatever the service now is.
    ctx.shell.DataService = 2;
    RestoreMainMenus(ctx);
    EXPECT_FALSE(main.MenuVisible("mnuBourse"));
    EXPECT_TRUE(main.MenuEnabled("mnuBourse"));
}

TEST_F(MenuFixture, LockingGreysTheTopMenusAndRestoreRefreshesTheCaption) {
    ctx.shell.ChtData = " C:\\vornwin\\data\\ ";
    // Five top menus are greyed while Help stays usable; the items under them keep their own
    // enabled state.
    LockMainMenus(ctx);
    for (const char* top : {"mnuFile", "mnuData", "mnuAComms", "mnTools", "mnuAnalysis"})
        EXPECT_FALSE(main.MenuEnabled(top)) << top;
    EXPECT_TRUE(main.MenuEnabled("mnuHelp"));
    EXPECT_TRUE(main.MenuEnabled("mnSHlp"));  // the items themselves stay

    // LockAllMenus greys Help as well.
    LockAllMenus(ctx);
    EXPECT_FALSE(main.MenuEnabled("mnuHelp"));

    RestoreMainMenus(ctx);
    for (const char* top : kAllTopMenus) EXPECT_TRUE(main.MenuEnabled(top)) << top;
    // The caption is rebuilt from ChtData with its padding trimmed, and the window is shown once.
    // MainCaption puts three spaces on each side of the dash, not two.
    EXPECT_EQ(main.caption, "VORN Charting 5T  -  Current Data Folder C:\\vornwin\\data\\");
    EXPECT_EQ(main.shows, 1);
    EXPECT_EQ(MainCaption(ctx.shell.ChtData),
              "VORN Charting 5T   -   Current Data Folder C:\\vornwin\\data\\");

    // Once the main window is closing, nothing changes.
    LockMainMenus(ctx);
    main.caption = "kept";
    // With Closing set, Restore leaves the locked menus, the caption and the show count untouched.
    ctx.shell.Closing = true;
    RestoreMainMenus(ctx);
    EXPECT_FALSE(main.MenuEnabled("mnuFile"));
    EXPECT_EQ(main.caption, "kept");
    EXPECT_EQ(main.shows, 1);

    // Without a main window the calls do nothing.
    ctx.shell.MainWindow = nullptr;
    ctx.shell.Closing = false;
    LockMainMenus(ctx);
    RestoreMainMenus(ctx);
}

}  // namespace
}  // namespace vorn
