// The code selection window: the list of codes, a typed code, a click, and
// the hand-over to the grid.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <map>
#include <memory>

#include "datafiles/NameFile.h"
#include "datafiles/ui/CodeListBox.h"
#include "datafiles/ui/SubList.h"
#include "platform/Text.h"
#include "platform/qt/QtConvert.h"
#include "pricedata/ui/EnterCode.h"
#include "pricedata/ui/PriceDataMenu.h"
#include "support/TestContext.h"
#include "support/qt/FakeMenuHost.h"

namespace vorn {
namespace {

// Pads the code to 6 characters and the name to 35, the widths the window shows, so "ABC" becomes
// the "ABC   " the list item is compared with.
NameRecord Named(const std::string& code, const std::string& name) {
    NameRecord r;
    r.Code = PadField(code, 6);
    r.Name = PadField(name, 35);
    return r;
}

// The key goes straight to the widget; `text` carries the typed character, so printable keys
// change the box while Return and Home pass none.
void Press(QWidget* w, int key, const QString& text = {}) {
    QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(w, &e);
}

// Writes a three-name file in the order XYZ, ABC, DEF and records each call the window makes
// through its links, so tests can count menu locks and restores and capture each grid hand-over as
// a (file, name) pair.
struct EnterCodeFixture : ::testing::Test {
    test::TestContext t;
    Context& ctx = t.ctx;
    PriceDataLinks links;
    int locks = 0, restores = 0;
    std::vector<std::pair<std::string, std::string>> grids;
    // Expected data file paths are this folder plus the trimmed code plus ".WDT", e.g. "ABC.WDT".
    const std::string data = "C:\\vornwin\\data\\";

    EnterCodeFixture() {
        t.UseDefaultFolders();
        RewriteNameFile(
            ctx.fs(), data + "Names.dat",
            {Named("XYZ", "XYZ LIMITED"), Named("ABC", "ABC HOLDINGS"), Named("DEF", "DEF GROUP")});
        links.lockMenus = [this] { ++locks; };
        links.restoreMenus = [this] { ++restores; };
        links.showGrid = [this](const std::string& f, const std::string& n) {
            grids.emplace_back(f, n);
        };
    }
    static std::string Text(const QLabel* l) { return FromQString(l->text()); }
};

// The list keeps the file's order, so ABC is row 1 and its one-based record number is 2; a
// lowercase typed code still finds it.
TEST_F(EnterCodeFixture, TypedCodeFindsItsEntryAndAMissingOneChangesNothing) {
    EnterCode w(ctx, links);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Code Selection"));
    EXPECT_EQ(locks, 1);
    ASSERT_EQ(w.List1->count(), 3);
    EXPECT_EQ(w.List1->item(1)->text(), QStringLiteral("ABC   "));
    EXPECT_EQ(w.List1->currentRow(), 0);  // the first entry, chosen as by a click
    EXPECT_EQ(Text(w.Label3), "XYZ.WDT");
    EXPECT_FALSE(w.Command3->isVisibleTo(&w));

    w.GetCode->setText(QStringLiteral("abc"));
    Press(w.GetCode, Qt::Key_Return);
    EXPECT_EQ(w.List1->currentRow(), 1);
    EXPECT_EQ(Text(w.Label4), PadField("ABC HOLDINGS", 35));
    EXPECT_EQ(Text(w.Label3), "ABC.WDT");
    EXPECT_EQ(ctx.data.DataFile, data + "ABC.WDT");
    EXPECT_EQ(ctx.data.CurRecNo, 2);

    w.GetCode->setText(QStringLiteral("QQQ"));
    Press(w.GetCode, Qt::Key_Return);
    EXPECT_EQ(t.messages.Texts(), std::vector<std::string>{"No File For That Name"});
    EXPECT_EQ(ctx.data.DataFile, "");
    // With 3 names, a failed lookup leaves CurRecNo at 3 + 1 = 4, one past the last record, while
    // the list row and Label3 keep the earlier choice.
    EXPECT_EQ(ctx.data.CurRecNo, ctx.data.NameCount + 1);
    EXPECT_EQ(ctx.data.NameCount, 3);
    EXPECT_EQ(w.List1->currentRow(), 1);
    EXPECT_EQ(Text(w.Label3), "ABC.WDT");

    // The next character typed replaces the rest of the box.
    w.List1->setCurrentRow(2);
    // Choosing a row fills the box with the padded code and sets the data file at once.
    EXPECT_EQ(w.GetCode->text(), QStringLiteral("DEF   "));
    EXPECT_EQ(ctx.data.DataFile, data + "DEF.WDT");
    Press(w.GetCode, Qt::Key_Home);
    Press(w.GetCode, Qt::Key_A, QStringLiteral("a"));
    // After Home, the typed "a" replaces the whole box rather than giving "aDEF   ".
    EXPECT_EQ(w.GetCode->text(), QStringLiteral("a"));
}

TEST_F(EnterCodeFixture, ShowDataHandsTheChoiceToTheGrid) {
    int added = 0;
    // Row 2 is DEF, whose one-based record number is 3.
    links.addToChartList = [&](const NameRecord& r, int recNo) {
        EXPECT_EQ(r.Code, "DEF   ");
        EXPECT_EQ(recNo, 3);
        ++added;
    };
    EnterCode w(ctx, links);
    w.List1->setCurrentRow(1);
    w.Command1->click();
    ASSERT_EQ(grids.size(), 1u);
    EXPECT_EQ(grids[0].first, data + "ABC.WDT");
    EXPECT_EQ(grids[0].second, PadField("ABC HOLDINGS", 35));

    // A double-click selects into an open chart list, else shows the data.
    struct OpenList : IChartListEditor {
        void AddCode(const std::string&) override {}
    } openList;
    w.List1->setCurrentRow(2);
    // With an editor set, the double-click goes to addToChartList; with none, it goes to showGrid,
    // which raises the grid count to 2.
    ctx.data.Lists.Editor = &openList;
    w.List1_DblClick();
    EXPECT_EQ(added, 1);
    ctx.data.Lists.Editor = nullptr;
    w.List1_DblClick();
    EXPECT_EQ(grids.size(), 2u);

    w.Command2->click();
    EXPECT_EQ(restores, 1);
    // Command2 restores the menus once and sets help context "99".
    EXPECT_EQ(ctx.shell.HelpContext, "99");
}

// Uses the real menu wiring, so the window is found by the name the host stored it under, and
// whether a "DataForm" window was made shows where the double-click went.
TEST_F(EnterCodeFixture, DoubleClickAddsToTheListOpenInTheEditor) {
    // Keeps each window shown, by name.
    struct Host : test::FakeMenuHost {
        std::map<std::string, std::unique_ptr<QWidget>> windows;
        QWidget* ShowForm(const std::string& name, const std::function<QWidget*()>& make,
                          Place) override {
            // Showing a name again replaces the earlier window of that name, and the unique_ptr
            // deletes the old one.
            windows[name].reset(make());
            return windows[name].get();
        }
    } host;
    auto& windows = host.windows;
    WirePriceDataMenu(ctx, host);

    // The open SubList receives the trimmed code "ABC" and is marked changed, and no data window
    // opens.
    SubList editor(ctx);
    host.handlers.at("mnuViewData")();
    auto* w = qobject_cast<EnterCode*>(windows.at("EnterCode").get());
    ASSERT_TRUE(w);
    w->List1->setCurrentRow(1);
    w->List1_DblClick();
    EXPECT_EQ(editor.List1->Codes(), std::vector<std::string>{"ABC"});
    EXPECT_TRUE(editor.Changed());
    EXPECT_FALSE(windows.count("DataForm"));

    // Once the editor is closed (unsaved), a double-click shows the data.
    t.messages.Answer(mb::No);
    editor.close();
    w->List1_DblClick();
    EXPECT_TRUE(windows.count("DataForm"));
    EXPECT_EQ(editor.List1->count(), 1);
}

// With no name file, nothing is listed and no file is created, and a lookup leaves CurRecNo at 0 +
// 1 = 1.
TEST_F(EnterCodeFixture, MissingNameFileGivesAnEmptyList) {
    ctx.fs().Remove(data + "Names.dat");
    EnterCode w(ctx, links);
    EXPECT_EQ(w.List1->count(), 0);
    EXPECT_EQ(ctx.data.NameCount, 0);
    EXPECT_FALSE(t.Exists(data + "Names.dat"));
    w.GetCode->setText(QStringLiteral("ABC"));
    Press(w.GetCode, Qt::Key_Return);
    EXPECT_EQ(t.messages.Texts(), std::vector<std::string>{"No File For That Name"});
    EXPECT_EQ(ctx.data.CurRecNo, 1);
}

}  // namespace
}  // namespace vorn
