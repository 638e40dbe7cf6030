// The volume scan window: its starting state and what closing keeps, a run
// into its list; both scan windows list their hits before the closing message
// and send the focus to the box a refused start names; a list longer than its
// box shows every column whole.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QHeaderView>
#include <QPushButton>
#include <QScrollBar>
#include <QTreeWidget>

#include <functional>
#include <string>
#include <vector>

#include "datafiles/ChartLists.h"
#include "platform/qt/QtConvert.h"
#include "scans/ScanMarket.h"
#include "scans/ui/ChtScan2.h"
#include "scans/ui/ChtScan3.h"
#include "scans/ui/ScansMenu.h"
#include "settings/Settings.h"
#include "support/TestContext.h"
#include "support/qt/FakeMenuHost.h"
#include "support/qt/WindowChecks.h"

namespace vorn {
namespace {

// Opens the window that a menu item shows. Open returns null when the shown window is not a W,
// which the ASSERT_NE checks catch.
struct ChtScan2Fixture : ::testing::Test {
    test::TestContext t;
    Context& ctx = t.ctx;
    test::ScanMarket market{t};
    test::FakeMenuHost host;

    template <class W>
    W* Open(const char* item) {
        WireScansMenu(ctx, host);
        host.handlers.at(item)();
        QApplication::processEvents();
        return dynamic_cast<W*>(host.shown.get());
    }
};

TEST_F(ChtScan2Fixture, OpensRunsAndKeepsItsCriteria) {
    market.Add("UP", {1, 1, 1.2f});
    market.Add("FLAT", {1, 1, 1});
    ChtScan2* w = Open<ChtScan2>("mnuChartScan2");
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(test::FrameOnScreen(*w));
    EXPECT_TRUE(test::TabOrderFollowsScreen(*w));
    EXPECT_EQ(ctx.shell.HelpContext, "510");
    // The lowest price starts at 0.005, and the class box stays disabled until its tick is set.
    EXPECT_EQ(w->Text1->text(), "0.005");
    EXPECT_FALSE(w->Text6->isEnabled());

    w->Command1->click();  // nothing chosen
    EXPECT_EQ(t.messages.shown.back().text, "No selection made");

    // Check3 asks for a 10 % move either way: UP's 20 % rise is a hit, and FLAT is not.
    w->Check3->setChecked(true);
    w->Command1->click();
    ASSERT_EQ(w->List1->topLevelItemCount(), 1);
    EXPECT_EQ(w->List1->topLevelItem(0)->text(0), "UP");
    EXPECT_EQ(w->List1->topLevelItem(0)->text(3), "20%");
    EXPECT_EQ(w->Lines().at(0), "UP    \t1.20\t \t 20%");
    EXPECT_EQ(t.messages.shown.back().title, " Chart Scan 2");
    EXPECT_EQ(t.ReadFile(ChartListPath(ctx, kScanListIndex)), test::ChartListBytes({{1, "UP"}}));

    w->close();
    host.shown.reset();
    // Only the change group's state is 1 in the stored string, matching the single box ticked.
    EXPECT_EQ(GetSetting(ctx, "Scan2_Other", ""), " 0,0.005,1.00, 0,600,25, 1,10, 0,, 0,10");
    EXPECT_EQ(ctx.shell.HelpContext, "99");
}

TEST_F(ChtScan2Fixture, TheParabolicScanWindow) {
    market.Add("FLAT", std::vector<float>(10, 1));
    ChtScan3* w = Open<ChtScan3>("mnuChtScan3");
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(test::FrameOnScreen(*w));
    EXPECT_TRUE(test::TabOrderFollowsScreen(*w));
    EXPECT_EQ(w->Text2->text(), "1.00");
    // With nothing chosen, the parabolic window refuses under the caption "Break Parabolic".
    w->Command1->click();
    EXPECT_EQ(t.messages.shown.back().title, "Break Parabolic");
    w->Check3->setChecked(true);
    w->Command1->click();
    // Ten flat closes give no hits, so the list stays empty.
    EXPECT_EQ(t.messages.shown.back().text, "No records for the criteria selected were found");
    EXPECT_EQ(t.messages.shown.back().title, " Chart Scan 3");
    EXPECT_EQ(w->List1->topLevelItemCount(), 0);
    w->close();
    host.shown.reset();
    EXPECT_EQ(GetSetting(ctx, "Scan3_Other", ""), " 0,0.005,1.00, 0,, 0,, 1, 0, 0");
}

TEST_F(ChtScan2Fixture, TheHitsAreListedBeforeTheClosingMessage) {
    market.Add("UP", {1, 1, 1.2f});
    // FALL climbs to 6 and drops to 1. This counts as a move in the volume scan and as a break
    // down in the parabolic scan.
    market.Add("FALL", {1, 2, 3, 4, 5, 6, 1});
    struct Case {
        const char* item;
        std::vector<std::string> hits;
        std::function<void(QWidget*)> choose;
    };
    const Case cases[] = {
        {"mnuChartScan2",  // a move of 10 % either way
         {"UP", "FALL"},
         [](QWidget* w) { static_cast<ChtScan2*>(w)->Check3->setChecked(true); }},
        {"mnuChtScan3",  // a break down
         {"FALL"},
         [](QWidget* w) { static_cast<ChtScan3*>(w)->Check5->setChecked(true); }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.item);
        // ScanListWindow is the type both windows are opened as, so one loop checks both.
        ScanListWindow* w = Open<ScanListWindow>(k.item);
        ASSERT_NE(w, nullptr);
        k.choose(w);
        std::vector<std::string> listedAtMessage;
        // The hook runs while a message is showing and copies the list at that moment, so only
        // hits listed before the message appear in listedAtMessage.
        t.messages.onMessage = [&](const auto&) {
            for (int i = 0; i < w->List1->topLevelItemCount(); ++i)
                listedAtMessage.push_back(FromQString(w->List1->topLevelItem(i)->text(0)));
        };
        w->Command1->click();
        t.messages.onMessage = nullptr;
        // rfind from position 0 checks that the closing message begins with the stored-codes text.
        EXPECT_EQ(t.messages.shown.back().text.rfind("The codes have been stored", 0), 0u);
        EXPECT_EQ(listedAtMessage, k.hits);
        w->close();
        host.shown.reset();
    }
}

TEST_F(ChtScan2Fixture, ARefusedStartShowsWhyAndFocusesItsBox) {
    // Each case names the check box and entry box that make a start fail, and the box expected to
    // take the focus.
    auto scan2 = [](QWidget* w) { return static_cast<ChtScan2*>(w); };
    auto scan3 = [](QWidget* w) { return static_cast<ChtScan3*>(w); };
    auto set = [](QCheckBox* check, QLineEdit* box, const char* text) {
        check->setChecked(true);
        box->setText(QString::fromLatin1(text));
    };
    struct Case {
        const char* item;
        std::function<void(QWidget*)> choose;
        const char* title;
        const char* focused;  // the box that takes the focus; "Text1" where it was
    };
    const Case cases[] = {
        {"mnuChartScan2", [&](QWidget* w) { set(scan2(w)->Check1, scan2(w)->Text2, "0"); },
         "Closing Price Range", "Text2"},
        {"mnuChartScan2", [&](QWidget* w) { set(scan2(w)->Check2, scan2(w)->Text3, "0"); },
         "Volume Percentage Increases", "Text3"},
        {"mnuChartScan2", [&](QWidget* w) { set(scan2(w)->Check3, scan2(w)->Text4, "-1"); },
         "Price Percentage Increases/decreases", "Text4"},
        {"mnuChartScan2",
         [&](QWidget* w) {
             set(scan2(w)->Check3, scan2(w)->Text4, "10");
             set(scan2(w)->Check4, scan2(w)->Text6, " ");
         },
         "Industry Class", "Text6"},
        {"mnuChartScan2", [](QWidget*) {}, "Selection criteria", "Text1"},
        {"mnuChtScan3", [&](QWidget* w) { set(scan3(w)->Check1, scan3(w)->Text2, "0.001"); },
         "Closing Price Range", "Text2"},
        {"mnuChtScan3", [&](QWidget* w) { set(scan3(w)->Check2, scan3(w)->Text3, "100"); },
         "Category Selected", "Text3"},
        {"mnuChtScan3", [&](QWidget* w) { set(scan3(w)->Check4, scan3(w)->Text6, ""); },
         "Industry Class", "Text6"},
        {"mnuChtScan3", [](QWidget*) {}, "Break Parabolic", "Text1"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.item) + " " + k.title);
        ScanListWindow* w = Open<ScanListWindow>(k.item);
        ASSERT_NE(w, nullptr);
        // Shows and activates the window, since QApplication::focusWidget reports only the focus
        // of the active window.
        test::ShowAndSettle(*w);
        w->activateWindow();
        k.choose(w);
        // Puts the focus on Text1 first, so a refusal that names a box visibly moves it there, and
        // one that names none leaves it on Text1.
        w->Text1->setFocus();
        const size_t shown = t.messages.shown.size();
        w->Command1->click();
        ASSERT_EQ(t.messages.shown.size(), shown + 1);
        EXPECT_EQ(t.messages.shown.back().title, k.title);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), k.focused);
        // A refused start writes no list Z.
        EXPECT_FALSE(t.Exists(ChartListPath(ctx, kScanListIndex)));  // nothing ran
        w->close();
        host.shown.reset();
        // Closing stores the criteria, so clearing both keys makes the next case open in the
        // starting state.
        for (const char* key : {"Scan2_Other", "Scan3_Other"})
            SaveSetting(ctx, key, "");  // the next case starts from the starting state
    }
}

TEST_F(ChtScan2Fixture, ALongListShowsEveryColumnWhole) {
    // More hits than the box holds: the list scrolls down, and the last
    // column (the move, the break's direction) stays in view beside the
    // vertical scroll bar.
    for (int i = 0; i < 40; ++i) {
        const std::string code = "U" + std::to_string(10 + i);
        // Forty 20 % rises and forty breaks down give more hits than the list box shows at once.
        market.Add(code, {1, 1, 1, 1, 1, 1, 1, 1, 1.2f});
        market.Add("D" + std::to_string(10 + i), {1, 2, 3, 4, 5, 6, 7, 8, 1});
    }
    struct Case {
        const char* item;
        std::function<void(QWidget*)> choose;
    };
    const Case cases[] = {
        {"mnuChartScan2",
         [](QWidget* w) { static_cast<ChtScan2*>(w)->Check3->setChecked(true); }},
        {"mnuChtScan3",
         [](QWidget* w) {
             static_cast<ChtScan3*>(w)->Check3->setChecked(true);
             static_cast<ChtScan3*>(w)->Check5->setChecked(true);
         }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.item);
        ScanListWindow* w = Open<ScanListWindow>(k.item);
        ASSERT_NE(w, nullptr);
        test::ShowAndSettle(*w);
        k.choose(w);
        w->Command1->click();
        QApplication::processEvents();
        QTreeWidget* list = w->List1;
        ASSERT_GT(list->topLevelItemCount(), 20);
        EXPECT_TRUE(list->verticalScrollBar()->isVisible());
        // The columns must fit the width, so no horizontal bar appears.
        EXPECT_FALSE(list->horizontalScrollBar()->isVisible());
        QHeaderView* header = list->header();
        for (int c = 0; c < list->columnCount(); ++c) {
            SCOPED_TRACE(c);
            // Each column must be at least as wide as its widest text, and its right edge must lie
            // inside the viewport, beside the vertical scroll bar.
            for (int i = 0; i < list->topLevelItemCount(); ++i)
                EXPECT_GE(header->sectionSize(c),
                          list->fontMetrics().horizontalAdvance(list->topLevelItem(i)->text(c)))
                    << list->topLevelItem(i)->text(c).toStdString();
            EXPECT_LE(header->sectionViewportPosition(c) + header->sectionSize(c),
                      list->viewport()->width());
        }
        w->close();
        host.shown.reset();
    }
}

}  // namespace
}  // namespace vorn
