// The chart list editor, the list utilities and the list titles.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <map>
#include <memory>

#include "datafiles/ChartLists.h"
#include "datafiles/NameFile.h"
#include "datafiles/ui/CLNames.h"
#include "datafiles/ui/ChartListMenu.h"
#include "datafiles/ui/CodeListBox.h"
#include "datafiles/ui/SubList.h"
#include "datafiles/ui/SubList2.h"
#include "platform/Text.h"
#include "settings/Settings.h"
#include "support/FakeMainWindow.h"
#include "support/RecordBytes.h"
#include "support/TestContext.h"
#include "support/qt/FakeMenuHost.h"
#include "support/qt/WindowChecks.h"

namespace vorn {
namespace {

const std::string kData = "C:\\vornwin\\data\\";
using Codes = std::vector<std::string>;

struct ListWindows : ::testing::Test {
    test::TestContext t;
    Context& ctx = t.ctx;
    test::FakeMainWindow main;  // outlives the windows, which restore its menus
    test::FakeMenuHost host;
    std::map<std::string, std::function<void()>>& handlers = host.handlers;
    std::unique_ptr<QWidget>& shown = host.shown;
    // The menu locking and its restoring (which shows the main window).
    const int& locks = main.locks;
    const int& restores = main.shows;
    int codeSelections = 0;

    ListWindows() {
        t.UseDefaultFolders();
        ctx.shell.MainWindow = &main;
        WireChartListMenu(ctx, host, [this] { ++codeSelections; });
        t.WriteFile(kData + "Names.dat", test::NameFileBytes({"WBC", "ANZ", "BHP", "NAB", "AMP"}));
    }
    std::string List(char letter) const { return kData + "SubList" + letter + ".Dat"; }
    template <class W>
    W* Open(const char* item) {
        handlers.at(item)();
        return qobject_cast<W*>(shown.get());
    }
    std::vector<std::string> Texts() const { return t.messages.Texts(); }
};

TEST_F(ListWindows, WindowsStandOnTheScreenAndTabInScreenOrder) {
    for (const char* item : {"mnuLists", "mnuListsUte", "mnuRenameCL"}) {
        handlers.at(item)();
        EXPECT_TRUE(test::FrameOnScreen(*shown)) << item;
        EXPECT_TRUE(test::TabOrderFollowsScreen(*shown)) << item;
    }
}

// ---- the list editor ---------------------------------------------------------

TEST_F(ListWindows, EditorAddsTypedAndChosenCodes) {
    t.WriteFile(List('A'), test::ChartListBytes({{4, "NAB"}, {3, "BHP"}}));
    auto* w = Open<SubList>("mnuLists");
    ASSERT_TRUE(w);
    EXPECT_EQ(locks, 1);
    EXPECT_EQ(w->windowTitle(), "Chart List A");
    EXPECT_EQ(w->List1->Codes(), (Codes{"BHP", "NAB"}));
    EXPECT_EQ(w->List2->Codes(), (Codes{"AMP", "ANZ", "BHP", "NAB", "WBC"}));
    EXPECT_EQ(ctx.data.Lists.WorkFile, "SubListA.Dat");
    EXPECT_EQ(ctx.shell.CallerCode, Caller::SubListOpen);

    // A code already listed adds nothing and becomes current.
    w->List2->setCurrentRow(3);  // NAB
    w->Command4_Click();
    EXPECT_EQ(w->List1->count(), 2);
    EXPECT_EQ(w->List1->currentRow(), 1);
    EXPECT_FALSE(w->Changed());

    // Typed in lower case: found, added in upper case, the box emptied.
    w->Text2->setText(" anz ");
    w->Text2_Enter();
    EXPECT_EQ(w->List1->Codes(), (Codes{"ANZ", "BHP", "NAB"}));
    EXPECT_EQ(w->List1->currentRow(), 0);
    EXPECT_TRUE(w->Text2->text().isEmpty());
    EXPECT_TRUE(w->Changed());

    w->Text2->setText("XYZ");
    w->Text2_Enter();
    ASSERT_EQ(Texts(), (Codes{"Code not found"}));
    EXPECT_EQ(t.messages.shown[0].title, "Chart List A");
    EXPECT_EQ(w->Text2->text(), "XYZ");

    // The code selection adds to the open list.
    ASSERT_EQ(ctx.data.Lists.Editor, w);
    ctx.data.Lists.Editor->AddCode("WBC");
    EXPECT_EQ(w->List1->Codes(), (Codes{"ANZ", "BHP", "NAB", "WBC"}));
    // F4 in the editor shows the code selection; Shift+F4 does not.
    w->activateWindow();
    w->List1->setFocus();
    QApplication::processEvents();
    for (auto mods : {Qt::ShiftModifier, Qt::NoModifier}) {
        QKeyEvent f4(QEvent::KeyPress, Qt::Key_F4, mods);
        QApplication::sendEvent(w->List1, &f4);
    }
    EXPECT_EQ(codeSelections, 1);

    // Closing with Yes saves: alphabetical, with the codes' name records.
    t.messages.Answer(mb::Yes);
    w->close();
    EXPECT_EQ(t.messages.shown.back().text, "List has changed. SAVE Changes?");
    EXPECT_EQ(t.messages.shown.back().title, "Sub-List");
    EXPECT_EQ(t.ReadFile(List('A')),
              test::ChartListBytes({{2, "ANZ"}, {3, "BHP"}, {4, "NAB"}, {1, "WBC"}}));
    EXPECT_EQ(restores, 0);  // the menus come back when the window is gone
    shown.reset();
    EXPECT_EQ(restores, 1);
    EXPECT_EQ(ctx.data.Lists.Editor, nullptr);  // the code selection shows data again
    EXPECT_EQ(ctx.shell.CallerCode, Caller::None);
    EXPECT_EQ(ctx.shell.HelpContext, "99");
}

TEST_F(ListWindows, EditorOffersToSaveTheListItLeaves) {
    t.WriteFile(List('A'), test::ChartListBytes({{1, "WBC"}, {9, "QBE"}}));
    t.WriteFile(List('C'), test::ChartListBytes({{5, "AMP"}}));
    auto* w = Open<SubList>("mnuLists");
    ASSERT_TRUE(w);
    w->List2->setCurrentRow(2);  // BHP
    w->Command4_Click();

    // Choosing C: Yes writes A (QBE is not in the name file) before C shows.
    t.messages.onMessage = [&](const auto&) {
        EXPECT_EQ(w->List1->Codes(), (Codes{"BHP", "QBE", "WBC"}));
    };
    t.messages.Answer(mb::Yes);
    w->Combo1->setCurrentIndex(2);
    w->Combo1_Click(2);
    t.messages.onMessage = nullptr;
    EXPECT_EQ(t.messages.shown.back().title, "Chart List A");
    EXPECT_EQ(t.ReadFile(List('A')), test::ChartListBytes({{3, "BHP"}, {1, "WBC"}}));
    EXPECT_EQ(w->List1->Codes(), (Codes{"AMP"}));
    EXPECT_EQ(w->windowTitle(), "Chart List C");
    EXPECT_EQ(ReadIni(ctx, "SubLists", "Last"), "2");

    // Deleting with nothing selected still counts as a change; No writes nothing.
    w->List1->clearSelection();
    w->slmnuDel_Click();
    EXPECT_EQ(w->List1->count(), 1);
    EXPECT_TRUE(w->Changed());
    const std::string c = t.ReadFile(List('C'));
    t.messages.Answer(mb::No);
    w->close();
    EXPECT_EQ(t.messages.shown.back().text, "List has changed. SAVE Changes?");
    EXPECT_EQ(t.ReadFile(List('C')), c);
    EXPECT_EQ(ctx.data.Lists.Editor, nullptr);
}

TEST_F(ListWindows, EditorFindsAndKeepsACodeStoredInLowerCase) {
    // A code a day file gave in lower case is stored so in the name file.
    t.WriteFile(kData + "Names.dat", test::NameFileBytes({"WBC", "nwlc", "ANZ"}));
    auto* w = Open<SubList>("mnuLists");
    ASSERT_TRUE(w);
    w->Text2->setText("NWLC");
    w->Text2_Enter();
    EXPECT_TRUE(t.messages.shown.empty());  // no "Code not found"
    EXPECT_EQ(w->List1->Codes(), (Codes{"nwlc"}));
    // Typed again in another case: already listed, and made current.
    w->Text2->setText("Nwlc");
    w->Text2_Enter();
    EXPECT_EQ(w->List1->Codes(), (Codes{"nwlc"}));
    EXPECT_EQ(w->List1->currentRow(), 0);
    // The save finds it in the name file.
    w->SaveSubList();
    EXPECT_EQ(t.ReadFile(List('A')), test::ChartListBytes({{2, "nwlc"}}));
    w->close();
}

TEST_F(ListWindows, EditorColumnsAndLastList) {
    WriteIni(ctx, "SubLists", "Columns", "20");
    WriteIni(ctx, "SubLists", "Last", "3");
    auto* w = Open<SubList>("mnuLists");
    ASSERT_TRUE(w);
    EXPECT_EQ(w->List2->Columns(), 5);
    EXPECT_EQ(ReadIni(ctx, "SubLists", "Columns"), "5");
    EXPECT_EQ(w->windowTitle(), "Chart List D");
    EXPECT_TRUE(t.Exists(List('D')));  // shown, so created empty

    struct Case {
        const char* typed;
        int columns;
    };
    for (const Case& c : {Case{"2.5", 2}, Case{"0", 2}, Case{"abc", 2}, Case{"12", 12}}) {
        w->Text1->setText(c.typed);
        EXPECT_EQ(w->List2->Columns(), c.columns) << c.typed;
        EXPECT_EQ(ReadIni(ctx, "SubLists", "Columns"), std::to_string(c.columns)) << c.typed;
    }
    w->close();

    // A list beyond K opens list A, which is also the list a save goes to.
    WriteIni(ctx, "SubLists", "Last", "10");
    w = Open<SubList>("mnuLists");
    EXPECT_EQ(w->windowTitle(), "Chart List A");
    EXPECT_EQ(ctx.data.Lists.WorkFile, "SubListA.Dat");
}

TEST_F(ListWindows, AListTooLongForItsCountIsNotOpened) {
    std::string big;
    for (int k = 0; k < 40000; ++k) big += test::ChartListBytes({{5, "AMP"}});
    t.WriteFile(List('B'), big);
    const std::string refusal = kData +
                                "SubListB.Dat holds more than 32,767 entries: it cannot be "
                                "opened here and is left as it is.";

    // The editor: B is refused, and what is added then is saved nowhere.
    auto* w = Open<SubList>("mnuLists");
    ASSERT_TRUE(w);
    w->Combo1->setCurrentIndex(1);
    w->Combo1_Click(1);
    EXPECT_EQ(Texts(), Codes{refusal});
    EXPECT_EQ(w->List1->count(), 0);
    w->List2->setCurrentRow(2);
    w->Command4_Click();
    t.messages.Answer(mb::Yes);
    w->close();
    shown.reset();
    EXPECT_EQ(t.ReadFile(List('B')), big);

    // The utilities open on the list shown last: B is refused there too, and
    // what is copied into its side is saved nowhere.
    t.messages.shown.clear();
    auto* u = Open<SubList2>("mnuListsUte");
    ASSERT_TRUE(u);
    EXPECT_EQ(Texts(), Codes{refusal});
    EXPECT_EQ(u->List1[0]->count(), 0);
    t.WriteFile(List('C'), test::ChartListBytes({{5, "AMP"}}));
    u->Combo1[1]->setCurrentIndex(2);
    u->Combo1_Click(1, 2);
    u->List1[1]->selectAll();
    u->Command1_Click(3);
    EXPECT_EQ(u->List1[0]->Codes(), Codes{"AMP"});
    t.messages.Answer(mb::Yes);
    u->close();
    EXPECT_EQ(t.ReadFile(List('B')), big);
}

// ---- the list utilities ------------------------------------------------------

TEST_F(ListWindows, UtilitiesCopyAndMove) {
    t.WriteFile(List('A'), test::ChartListBytes({{2, "ANZ"}, {3, "BHP"}, {4, "NAB"}}));
    t.WriteFile(List('B'), test::ChartListBytes({{1, "WBC"}, {3, "bhp"}}));
    auto* w = Open<SubList2>("mnuListsUte");
    ASSERT_TRUE(w);
    EXPECT_EQ(locks, 1);
    EXPECT_EQ(w->List1[0]->Codes(), (Codes{"ANZ", "BHP", "NAB"}));
    EXPECT_TRUE(w->List1[1]->Codes().empty());

    // Nothing on the right yet.
    w->Command1_Click(2);
    ASSERT_EQ(Texts(), (Codes{"Both lists must be displayed"}));
    EXPECT_EQ(t.messages.shown[0].title, "Chart List Utilities");

    auto chooseRight = [&](int index) {
        w->Combo1[1]->setCurrentIndex(index);
        w->Combo1_Click(1, index);
    };
    chooseRight(1);
    EXPECT_EQ(w->List1[1]->Codes(), (Codes{"bhp", "WBC"}));

    // Copying with nothing selected adds nothing but counts as a change.
    w->Command1_Click(2);
    EXPECT_EQ(w->List1[1]->count(), 2);
    EXPECT_TRUE(w->Changed(1));

    // BHP is on the right already (in other case): two are added.
    w->List1[0]->selectAll();
    w->Command1_Click(2);
    EXPECT_EQ(w->List1[1]->Codes(), (Codes{"ANZ", "bhp", "NAB", "WBC"}));
    EXPECT_EQ(w->List1[0]->count(), 3);
    EXPECT_FALSE(w->Changed(0));

    // B again, its changes dropped; then the same three move: all leave A.
    t.messages.Answer(mb::No);
    chooseRight(1);
    EXPECT_EQ(t.messages.shown.back().text, "List has changed. SAVE Changes?");
    EXPECT_EQ(w->List1[1]->Codes(), (Codes{"bhp", "WBC"}));
    w->List1[0]->selectAll();
    w->Command1_Click(0);
    EXPECT_EQ(w->List1[1]->Codes(), (Codes{"ANZ", "bhp", "NAB", "WBC"}));
    EXPECT_TRUE(w->List1[0]->Codes().empty());
    EXPECT_TRUE(w->Changed(0));
    EXPECT_TRUE(w->Changed(1));

    // A click in one box clears the other's selection.
    w->List1[1]->selectAll();
    w->List1_Click(0);
    EXPECT_TRUE(w->List1[1]->SelectedRows().empty());

    // Closing offers both sides; No leaves the files.
    const std::string a = t.ReadFile(List('A'));
    t.messages.Answer(mb::No);
    t.messages.Answer(mb::Yes);
    w->close();
    const auto& asked = t.messages.shown;
    EXPECT_EQ(asked[asked.size() - 2].text, "Chart List A has changed. SAVE Changes?");
    EXPECT_EQ(asked.back().text, "Chart List B has changed. SAVE Changes?");
    EXPECT_EQ(asked.back().title, "Chart Lists");
    EXPECT_EQ(t.ReadFile(List('A')), a);
    EXPECT_EQ(t.ReadFile(List('B')), test::ChartListBytes({{2, "ANZ"}, {4, "NAB"}, {1, "WBC"}}));
    EXPECT_EQ(restores, 0);  // the menus come back when the window is gone
    shown.reset();
    EXPECT_EQ(restores, 1);
}

TEST_F(ListWindows, UtilitiesListZAndTheSameListTwice) {
    t.WriteFile(List('Z'), test::ChartListBytes({{4, "NAB"}, {1, "WBC"}, {2, "ANZ"}}));
    struct Case {
        const char* last;
        const char* left;
    };
    for (const Case& c : {Case{"10", "Chart Scan Results"}, Case{"11", "Chart List A"},
                          Case{"abc", "Chart List A"}}) {
        WriteIni(ctx, "SubLists", "Last", c.last);
        auto* w = Open<SubList2>("mnuListsUte");
        EXPECT_EQ(w->Combo1[0]->currentText().toStdString(), c.left) << c.last;
        const bool z = std::string(c.left) == "Chart Scan Results";
        EXPECT_EQ(w->Command1[1]->isHidden(), z) << c.last;
        EXPECT_EQ(w->Command1[3]->isHidden(), z) << c.last;
        EXPECT_FALSE(w->Command1[0]->isHidden());
        if (z) {
            EXPECT_EQ(w->List1[0]->Codes(), (Codes{"ANZ", "NAB", "WBC"}));
        }
        w->close();
    }

    // List A on both sides: refused, the right side stays empty.
    auto* w = Open<SubList2>("mnuListsUte");
    w->Combo1[1]->setCurrentIndex(0);
    w->Combo1_Click(1, 0);
    EXPECT_EQ(Texts().back(), "Lists cannot be same");
    EXPECT_EQ(t.messages.shown.back().title, "Chart List Utilities");
    EXPECT_TRUE(w->List1[1]->Codes().empty());
    EXPECT_EQ(w->Combo1[1]->currentIndex(), -1);
    EXPECT_EQ(w->File(1), "");
}

TEST_F(ListWindows, UtilitiesDeleteOnTheSideChosenLastAndCheckAllLists) {
    t.WriteFile(List('A'), test::ChartListBytes({{2, "ANZ"}}));
    t.WriteFile(List('B'), test::ChartListBytes({{9, "NAB"}, {9, "WBC"}}));
    t.store.SaveSetting(ctx.shell.RegAppName, ctx.shell.RegSection, "SubListB", "Banks");
    auto* w = Open<SubList2>("mnuListsUte");
    w->Combo1[1]->setCurrentIndex(1);
    w->Combo1_Click(1, 1);
    EXPECT_EQ(w->CurrentSide(), 1);

    // The right list is named and emptied, whichever box the pointer is over.
    t.messages.Answer(mb::Yes);
    w->SlmnuDAI_Click();
    EXPECT_EQ(Texts().back(), "Delete all items from Banks  ?");
    EXPECT_EQ(t.messages.shown.back().title, "Banks");
    EXPECT_TRUE(w->List1[1]->Codes().empty());
    EXPECT_EQ(w->List1[0]->count(), 1);

    // Check all lists: asks to save B, then renumbers the lists (A's ANZ is record 2).
    t.WriteFile(List('A'), test::ChartListBytes({{7, "ANZ"}}));
    t.messages.Answer(mb::No);
    w->Command2_Click(0);
    EXPECT_EQ(Texts().back(), "Banks has changed. SAVE Changes?");
    EXPECT_EQ(t.taskBox.caption, "Checking SubLists");
    EXPECT_EQ(t.ReadFile(List('A')), test::ChartListBytes({{2, "ANZ"}}));
    EXPECT_EQ(t.ReadFile(List('B')), test::ChartListBytes({{4, "NAB"}, {1, "WBC"}}));
    EXPECT_FALSE(w->Changed(1));
}

// ---- the list titles ---------------------------------------------------------

TEST_F(ListWindows, TitlesSaveTrimmedAndDefaultWhenEmptied) {
    auto title = [&](const char* key) {
        return t.store.GetSetting(ctx.shell.RegAppName, ctx.shell.RegSection, key, "(none)");
    };
    t.store.SaveSetting(ctx.shell.RegAppName, ctx.shell.RegSection, "SubListJ", "Banks");

    // Opened and closed without an edit: nothing asked, nothing written.
    auto* w = Open<CLNames>("mnuRenameCL");
    ASSERT_TRUE(w);
    EXPECT_EQ(w->Text1[8]->text(), "Banks");
    EXPECT_FALSE(w->Changed());
    w->close();
    EXPECT_TRUE(t.messages.shown.empty());
    EXPECT_EQ(title("SubListA"), "(none)");

    // Save without an edit writes all ten.
    w = Open<CLNames>("mnuRenameCL");
    w->Command1_Click(0);
    EXPECT_EQ(title("SubListA"), "Chart List A");
    EXPECT_EQ(title("SubListK"), "Chart List K");
    EXPECT_TRUE(t.messages.shown.empty());

    // Cancel after an edit asks; Yes stores the titles trimmed, an empty one as its default.
    w = Open<CLNames>("mnuRenameCL");
    w->Text1[8]->clear();
    w->Text1[1]->setText("  Miners  ");
    t.messages.Answer(mb::Yes);
    w->Command1_Click(1);
    ASSERT_EQ(Texts(), (Codes{"Save changes ?"}));
    EXPECT_EQ(t.messages.shown[0].title, "Sub-List Names");
    EXPECT_EQ(title("SubListJ"), "Chart List J");
    EXPECT_EQ(title("SubListB"), "Miners");
}

}  // namespace
}  // namespace vorn
