// The price data grid window: loading, the column rules in place, the menu
// and closing with its save question.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <tuple>

#include "datafiles/PriceFile.h"
#include "platform/qt/QtConvert.h"
#include "pricedata/DataModification.h"
#include "pricedata/ui/DataForm.h"
#include "pricedata/ui/VolMod.h"
#include "support/Faults.h"
#include "support/RecordingPicture.h"
#include "support/TestContext.h"
#include "support/qt/MenuOutline.h"
#include "support/qt/WindowChecks.h"

namespace vorn {
namespace {

// Opens a DataForm on a price file rewritten for each test, drives it through its grid, menu
// actions, pop-ups, dialogs and closing, then checks the grid, messages, stored settings and
// files. Days makes n records dated from 20240101, with prices of 1.5 plus the day index and
// volumes from 1000; the first carries the same awkward values as the grid tests. Edit ends an
// in-cell edit through the view's own delegate, so the column rules run as they do for typed text.
// The fixture's links count menu restores, code selection showings and page setups. The window's
// popUp, runModal, printCommand and host hooks let tests answer menus, dialogs and event loops.
std::vector<PriceRecord> Days(int n) {
    std::vector<PriceRecord> recs(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        PriceRecord& r = recs[size_t(i)];
        r.Date = std::to_string(20240101 + i);
        r.Open = r.High = r.Low = r.Close = 1.5f + i;
        r.Volume = 1000 + i;
    }
    recs[0].Open = 1.25f;
    recs[0].High = 0.5f;
    recs[0].Low = -2;
    recs[0].Close = 12345678;
    recs[0].AdjDesc = "BONUS 1:2     ";
    return recs;
}

// Runs an in-cell edit of (row, col) the way the view ends one.
void Edit(Grid& g, int row, int col, const QString& typed) {
    // The model counts from 0, while the grid counts rows and columns from 1.
    const QModelIndex idx = g.model()->index(row - 1, col - 1);
    g.SetActiveCell(row, col);
    QWidget* editor = g.itemDelegate()->createEditor(g.viewport(), QStyleOptionViewItem(), idx);
    g.itemDelegate()->setEditorData(editor, idx);
    qobject_cast<QLineEdit*>(editor)->setText(typed);
    // Committing through setModelData is where the column rule accepts, refuses or abandons the
    // edit.
    g.itemDelegate()->setModelData(editor, g.model(), idx);
    // The test created the editor, so the test deletes it.
    delete editor;
    QApplication::processEvents();
}

struct DataFormFixture : ::testing::Test {
    test::TestContext t;
    Context& ctx = t.ctx;
    PriceDataLinks links;
    int restores = 0, selections = 0, pageSetups = 0;
    const std::string path = "C:\\vornwin\\data\\ABC.WDT";

    DataFormFixture() {
        t.UseDefaultFolders();
        // Thirty-one records, one more than the count that keeps the view at its top.
        RewritePriceFile(ctx.fs(), path, Days(31));
        links.restoreMenus = [this] { ++restores; };
        links.showCodeSelection = [this] { ++selections; };
        links.pageSetup = [this] { ++pageSetups; };
    }
    std::unique_ptr<DataForm> Open() {
        auto w = std::make_unique<DataForm>(ctx, links, path, "ABC HOLDINGS");
        w->resize(500, 300);
        w->Form_Load();
        QApplication::processEvents();
        return w;
    }
};

TEST_F(DataFormFixture, TheMainWindowsResizeFitsItToTheChildArea) {
    auto w = Open();
    // The child area is given in twips, and Fit sizes the window to it in pixels: 420 by 240.
    ctx.shell.ChildAreaHeight = static_cast<float>(PixelsToTwipsY(240));
    ctx.shell.ChildAreaWidth = static_cast<float>(PixelsToTwipsX(420));
    IWorkWindow& work = *w;
    work.Fit();
    EXPECT_EQ(w->size(), QSize(420, 240));
}

TEST_F(DataFormFixture, LoadShowsEveryRecordAndScrollsToTheEnd) {
    // The stored widths 1200,,800 set columns 1 and 3 and leave column 2 at its 900 default.
    t.store.SaveSetting(ctx.shell.RegAppName, ctx.shell.RegSection, "Data_Form", "1200,,800");
    auto w = Open();
    Grid& g = *w->SS1;
    EXPECT_EQ(ctx.shell.ActiveFormName, "DataForm");
    ASSERT_EQ(g.Rows(), 31);
    ASSERT_EQ(g.Cols(), 9);
    std::vector<std::string> row1, heads;
    for (int c = 1; c <= 9; ++c) {
        row1.push_back(g.Text(1, c));
        heads.push_back(g.Text(0, c));
    }
    EXPECT_EQ(row1, (std::vector<std::string>{"1", "20240101", " 1.25", " .5", "-2",
                                              " 1.234568E+07", " 1000", " 0", "BONUS 1:2     "}));
    EXPECT_EQ(heads, (std::vector<std::string>{"Rec", "Date", "Open", "High", "Low", "Close",
                                               "Volume", "Adj.Factor", "Adj.Desc."}));
    // 31 rows scroll the view to row 13, with the last row active and the date column current.
    EXPECT_EQ(g.TopRow(), 13);
    EXPECT_EQ(g.ActiveRow(), 31);
    EXPECT_EQ(g.ActiveCol(), 2);
    EXPECT_EQ(g.ColWidthTwips(1), 1200);
    EXPECT_EQ(g.ColWidthTwips(2), 900);
    EXPECT_EQ(g.ColWidthTwips(3), 800);
    EXPECT_FALSE(w->ProgressBar1->isVisible());

    // Widths are written at every close.
    g.SetColWidthTwips(9, 2000);
    w->close();
    QApplication::processEvents();
    // Columns never set are written with their 900 default, next to the changed ninth.
    EXPECT_EQ(t.store.GetSetting(ctx.shell.RegAppName, ctx.shell.RegSection, "Data_Form", ""),
              "1200,900,800,900,900,900,900,900,2000");
    EXPECT_EQ(ctx.shell.ActiveFormName, "");
    EXPECT_EQ(ctx.shell.HelpContext, "99");
    EXPECT_EQ(restores, 1);
    EXPECT_EQ(selections, 1);  // closed unsaved: the code selection again

    RewritePriceFile(ctx.fs(), path, Days(30));
    auto w30 = Open();
    // With 30 records the view stays at the first row.
    EXPECT_EQ(w30->SS1->TopRow(), 1);
    EXPECT_EQ(w30->SS1->ActiveRow(), 1);
    EXPECT_EQ(w30->SS1->ActiveCol(), 2);
}

TEST_F(DataFormFixture, MissingAndEmptyFilesLeaveOneEmptyRow) {
    ctx.fs().Remove(path);
    auto w = Open();
    // A missing file leaves one empty row and a NOT FOUND message. Saving then fails with a
    // message and creates no file.
    EXPECT_EQ(w->SS1->Rows(), 1);
    ASSERT_EQ(t.messages.shown.size(), 1u);
    EXPECT_EQ(t.messages.shown[0].text, path + " NOT FOUND");
    EXPECT_EQ(t.messages.shown[0].title, "Data File");
    w->nmSave->trigger();
    EXPECT_EQ(t.messages.Texts().back(), "53 Cannot continue");
    EXPECT_FALSE(t.Exists(path));
}

TEST_F(DataFormFixture, EditsFollowTheColumnRules) {
    auto w = Open();
    Grid& g = *w->SS1;
    g.setFocus();
    Edit(g, 2, 1, QStringLiteral("99"));
    EXPECT_TRUE(w->DataChanged);  // refused edits count too
    EXPECT_TRUE(g.IsEditing());   // the cell stays in editing
    g.CancelEdit();
    QApplication::processEvents();
    // Cancelling restores the Rec cell's text 2.
    EXPECT_EQ(g.Text(2, 1), "2");

    // Column 8's rule ends the edit at once, so there is no editor and the old text stays.
    Edit(g, 2, 8, QStringLiteral("3"));
    EXPECT_FALSE(g.IsEditing());  // abandoned: the old text
    EXPECT_EQ(g.Text(2, 8), " 0");

    Edit(g, 2, 6, QStringLiteral("abc"));
    EXPECT_TRUE(g.IsEditing());
    g.CancelEdit();
    QApplication::processEvents();
    Edit(g, 2, 6, QStringLiteral("12.5"));
    EXPECT_FALSE(g.IsEditing());
    EXPECT_EQ(g.Text(2, 6), "12.5");
    Edit(g, 2, 2, QStringLiteral("31/12/2004"));
    EXPECT_EQ(g.Text(2, 2), "31/12/2004");  // texts, not values, until saved

    std::vector<std::pair<std::string, std::string>> shown;
    for (const auto& m : t.messages.shown) shown.emplace_back(m.text, m.title);
    // Each refusal shows its message titled Data, and accepted edits show none: three refusals,
    // three messages.
    EXPECT_EQ(shown,
              (std::vector<std::pair<std::string, std::string>>{{"Cannot edit this column", "Data"},
                                                                {"Cannot edit this column", "Data"},
                                                                {"Data must be numeric", "Data"}}));

    // Enter opens an editable cell with its text kept, not Rec.
    g.SetActiveCell(3, 1);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(&g, &enter);
    EXPECT_FALSE(g.IsEditing());
    g.SetActiveCell(3, 3);
    // Row 3's open is 1.5 + 2 = 3.5, shown with its leading space, and the editor opens with
    // nothing selected.
    QApplication::sendEvent(&g, &enter);
    ASSERT_TRUE(g.IsEditing());
    QLineEdit* line = nullptr;
    for (auto* l : g.viewport()->findChildren<QLineEdit*>())
        if (l->isVisible()) line = l;
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->text(), QStringLiteral(" 3.5"));
    EXPECT_FALSE(line->hasSelectedText());

    // Saving turns the texts back into records: the typed close 12.5 becomes a value and the date
    // is cut to 8 characters.
    w->nmSave->trigger();
    EXPECT_FALSE(w->DataChanged);
    const std::vector<PriceRecord> recs = ReadPriceFile(ctx.fs(), path);
    ASSERT_EQ(recs.size(), 31u);
    EXPECT_EQ(recs[1].Close, 12.5f);
    EXPECT_EQ(recs[1].Date, "31/12/20");
}

TEST_F(DataFormFixture, RightClickOnAPriceOffersTheEditMenuWithoutSort) {
    auto w = Open();
    std::vector<bool> sortShown;
    // The pop-up hook records whether Sort is visible while the edit menu is up.
    w->popUp = [&](QMenu& m, const QPoint&) {
        EXPECT_EQ(&m, w->mnuEdit);
        sortShown.push_back(w->nmSort->isVisible());
    };
    // A right-click on the close column moves the active cell there and makes it the column to
    // adjust.
    w->SS1_RClick(4, 6, {});
    EXPECT_EQ(w->SS1->ActiveRow(), 4);
    EXPECT_EQ(w->SS1->ActiveCol(), 6);
    EXPECT_EQ(ctx.pricedata.AdjustColumn, 6);
    w->SS1_RClick(5, 2, {});  // not a price: no pop-up
    EXPECT_EQ(w->SS1->ActiveRow(), 5);
    EXPECT_EQ(sortShown, std::vector<bool>{false});
    // Sort is hidden only while the pop-up is up and is visible again afterwards.
    EXPECT_TRUE(w->nmSort->isVisible());
    EXPECT_EQ(ctx.pricedata.AdjustColumn, 6);

    w->nmPage->trigger();  // the print margins of lists
    EXPECT_EQ(pageSetups, 1);
}

TEST_F(DataFormFixture, ClosingAsksToSaveAChangedGrid) {
    // The file's bytes before opening, to show that answering No writes nothing.
    const std::string before = t.ReadFile(path);
    auto w = Open();
    w->SS1->SetText(1, 6, "7");
    w->DataChanged = true;
    // Answering No closes without saving and shows the code selection again.
    t.messages.Answer(mb::No);
    EXPECT_TRUE(w->close());
    QApplication::processEvents();
    ASSERT_EQ(t.messages.shown.size(), 1u);
    EXPECT_EQ(t.messages.shown[0].text, "Data File has changed\nSAVE " + path + "?");
    EXPECT_EQ(t.messages.shown[0].title, "Data File");
    EXPECT_EQ(t.messages.shown[0].style, mb::YesNo);
    EXPECT_EQ(t.ReadFile(path), before);
    EXPECT_EQ(selections, 1);

    // Another window moved DataFile on: the grid saves to its own file.
    ctx.data.DataFile = "C:\\vornwin\\data\\XYZ.WDT";
    auto again = Open();
    again->SS1->SetText(1, 6, "7");
    again->DataChanged = true;
    t.messages.Answer(mb::Yes);
    EXPECT_TRUE(again->close());
    QApplication::processEvents();
    EXPECT_EQ(ReadPriceFile(ctx.fs(), path)[0].Close, 7);
    EXPECT_EQ(selections, 1);  // saved: the code selection is not shown again
    // Saving also leaves a Temp.WRK file in the data folder.
    EXPECT_TRUE(t.Exists("C:\\vornwin\\data\\Temp.WRK"));
}

TEST_F(DataFormFixture, FailedSaveOnClosingKeepsTheWindowAndItsEdits) {
    auto w = Open();
    w->SS1->SetText(1, 7, "1E12");  // beyond 32 bits
    w->DataChanged = true;
    t.messages.Answer(mb::Yes);
    // A failed save refuses the close: the window stays active with its edits, and the code
    // selection is not shown.
    EXPECT_FALSE(w->close());
    QApplication::processEvents();
    EXPECT_EQ(t.messages.Texts().back(), "Unable to save data");
    EXPECT_TRUE(w->DataChanged);
    EXPECT_EQ(ctx.shell.ActiveFormName, "DataForm");
    EXPECT_EQ(selections, 0);

    // With the volume back in range, the same close saves and closes.
    w->SS1->SetText(1, 7, "5");
    t.messages.Answer(mb::Yes);
    EXPECT_TRUE(w->close());
    EXPECT_EQ(ReadPriceFile(ctx.fs(), path)[0].Volume, 5);
}

TEST_F(DataFormFixture, SortPutsTheRowsInDateOrderThroughTheWorkFile) {
    std::vector<PriceRecord> recs = Days(3);
    recs[0].Date = "20240105";
    recs[1].Date = "20240103";
    recs[2].Date = "20240104";
    RewritePriceFile(ctx.fs(), path, recs);
    const std::string work = "C:\\vornwin\\data\\Temp.Wk1", spare = "C:\\vornwin\\data\\Temp.Wk2";
    // A stale second work file that the sort must remove.
    t.WriteFile(spare, "stale");
    auto w = Open();
    Grid& g = *w->SS1;
    g.SetText(2, 6, "12.50");  // typed: the sort brings it back in its normal form

    w->nmSort->trigger();
    std::vector<std::vector<std::string>> rows;
    for (int r = 1; r <= g.Rows(); ++r) rows.push_back({g.Text(r, 1), g.Text(r, 2), g.Text(r, 6)});
    // The rows come back in date order, numbered 1 to 3. The typed 12.50 moved with its row and
    // returned as 12.5.
    EXPECT_EQ(rows, (std::vector<std::vector<std::string>>{{"1", "20240103", " 12.5"},
                                                           {"2", "20240104", " 3.5"},
                                                           {"3", "20240105", " 1.234568E+07"}}));
    EXPECT_TRUE(w->DataChanged);
    const std::vector<PriceRecord> sorted = ReadPriceFile(ctx.fs(), work);
    ASSERT_EQ(sorted.size(), 3u);
    EXPECT_EQ(sorted[0].Date, "20240103");
    EXPECT_EQ(sorted[2].AdjDesc, "BONUS 1:2     ");
    EXPECT_FALSE(t.Exists(spare));
    EXPECT_EQ(t.taskBox.labels[1], "NOW SORTING DATA FILE  -  WAIT");
    // The task box shows the sorting label and steps from 20 to 80 before it is hidden.
    EXPECT_EQ(t.taskBox.values, (std::vector<int>{20, 40, 60, 80}));
    EXPECT_FALSE(t.taskBox.shown);
    EXPECT_EQ(ReadPriceFile(ctx.fs(), path)[0].Date, "20240105");  // saved only by Save
}

TEST_F(DataFormFixture, DeleteAsksForTheRowsAndNumbersTheRestAnew) {
    auto w = Open();
    Grid& g = *w->SS1;
    auto question = [&] {
        const auto& m = t.messages.shown.back();
        return std::make_tuple(m.text, m.title, m.style);
    };

    // A one-cell selection asks about a single row, and Cancel deletes nothing.
    g.SelectRange(7, 3, 7, 3);
    t.messages.Answer(mb::Cancel);
    w->nmDelete->trigger();
    EXPECT_EQ(question(), std::make_tuple(std::string("Delete row 7 ?"), std::string("Delete Rows"),
                                          mb::OKCancel));
    EXPECT_EQ(g.Rows(), 31);
    EXPECT_FALSE(w->DataChanged);

    g.SelectRange(3, 1, 5, 9);
    t.messages.Answer(mb::OK);
    w->nmDelete->trigger();
    // A three-row selection names its range. OK deletes rows 3 to 5, and what was row 6 becomes
    // row 3 with item number 3.
    EXPECT_EQ(std::get<0>(question()), "Delete items 3 to 5 ?");
    EXPECT_TRUE(w->DataChanged);
    ASSERT_EQ(g.Rows(), 28);
    EXPECT_EQ(g.Text(3, 1), "3");
    EXPECT_EQ(g.Text(3, 2), "20240106");
    EXPECT_EQ(g.Text(28, 1), "28");

    w->DataChanged = false;
    // A first row with a blank Rec cell is refused with a plain notice. Nothing is deleted and
    // DataChanged stays off.
    g.SetText(1, 1, " ");
    g.SelectRange(1, 2, 1, 2);
    w->nmDelete->trigger();
    EXPECT_EQ(question(), std::make_tuple(std::string("Only transactions can be deleted"),
                                          std::string("Delete Transaction"), mb::OKOnly));
    EXPECT_EQ(g.Rows(), 28);
    EXPECT_FALSE(w->DataChanged);
}

TEST_F(DataFormFixture, AdjustDataScalesTheSelectedRowsOfOneColumn) {
    auto w = Open();
    Grid& g = *w->SS1;
    std::vector<std::string> seen;
    // The dialog hook records the ticked item and the rows label, then presses Command1 as many
    // times as each case needs.
    w->runModal = [&](QDialog& d) {
        auto& m = dynamic_cast<VolMod&>(d);
        std::string ticked;
        for (QCheckBox* c : m.Check1)
            if (c->isChecked()) ticked += c->text().toStdString();
        seen.push_back(ticked + " / " + m.Label3->text().toStdString());
        if (ticked == "Volume" && m.ItemColumn == 7) {
            m.Option1[1]->setChecked(true);  // x 100, set by the program
            EXPECT_EQ(m.FactorIndex, 1);
            m.Command1->click();
        } else if (ticked == "High") {
            m.Command1->click();  // x 10, twice
            m.Command1->click();
        }
    };

    // From the menu bar before any right-click: Volume.
    g.SetText(3, 7, " 15");
    g.SetText(4, 7, " 0");
    g.SetText(5, 7, " 7");
    g.SelectRange(3, 2, 5, 4);
    w->nmAdjVol->trigger();
    EXPECT_EQ(seen.back(), "Volume / Modify records  3 to  5");
    EXPECT_EQ(g.Text(3, 7), "1500");
    EXPECT_EQ(g.Text(4, 7), " 0");
    EXPECT_EQ(g.Text(5, 7), "700");
    EXPECT_TRUE(w->DataChanged);

    // A right-click on a High cell, then Adjust Data from its pop-up.
    w->popUp = [&](QMenu&, const QPoint&) { w->nmAdjVol->trigger(); };
    // Row 7's high is 1.5 + 6 = 7.5, and the right-click makes High the ticked item.
    w->SS1_RClick(7, 4, {});
    EXPECT_EQ(seen.back(), "High / Modify record  7");
    EXPECT_EQ(g.Text(7, 4), "750.0");  // 7.5 x 10 x 10

    // No row selected: PROCESS only beeps.
    g.clearSelection();
    w->runModal = [&](QDialog& d) {
        auto& m = dynamic_cast<VolMod&>(d);
        seen.push_back(m.Label3->text().toStdString());
        m.Command1->click();
    };
    // With no selection the label says so, and pressing Command1 beeps once and changes nothing.
    w->nmAdjVol->trigger();
    EXPECT_EQ(seen.back(), "There are no records selected");
    EXPECT_EQ(t.messages.beeps, 1);
}

TEST_F(DataFormFixture, DataModificationTicksCascadeWhoeverSetsThem) {
    auto w = Open();
    // The dialog reads its rows and its column from the shared price data state when it is built,
    // so it can be made without the menu.
    ctx.pricedata.SelFirstRow = 2;
    ctx.pricedata.SelLastRow = -1;  // one row
    ctx.pricedata.AdjustColumn = 6;
    VolMod m(ctx, *w);
    EXPECT_EQ(m.Label3->text().toStdString(), "Modify record  2");
    // Check box i stands for column i + 3: column 6 ticks box 3, and box 0 gives column 3.
    EXPECT_TRUE(m.Check1[3]->isChecked());
    EXPECT_FALSE(m.Check1[4]->isChecked());
    EXPECT_EQ(m.ItemColumn, 6);
    EXPECT_EQ(m.Label1->text().toStdString(), ItemDescription(3));

    // Ticking another item unticks the previous one and updates the column and the description
    // together.
    m.Check1[0]->setChecked(true);
    EXPECT_FALSE(m.Check1[3]->isChecked());
    EXPECT_EQ(m.ItemColumn, 3);
    EXPECT_EQ(m.Label1->text().toStdString(), ItemDescription(0));
    // With nothing ticked the column is 0, and Command1 changes nothing and does not beep.
    m.Check1[0]->setChecked(false);
    EXPECT_EQ(m.ItemColumn, 0);
    EXPECT_EQ(m.Label1->text().toStdString(), "No data item to Adjust");
    const std::string before = w->SS1->Text(2, 3);
    m.Command1->click();
    EXPECT_EQ(w->SS1->Text(2, 3), before);
    EXPECT_EQ(t.messages.beeps, 0);

    EXPECT_TRUE(test::FrameOnScreen(m));
    EXPECT_TRUE(test::TabOrderFollowsScreen(m));
    // Command2 is the help button and sets help context 300.
    m.Command2->click();
    EXPECT_EQ(ctx.shell.HelpContext, "300");
}

TEST_F(DataFormFixture, PrintTakesTheSelectedRowsAndHoldsTheWindow) {
    int dialogs = 0;
    ctx.chartsettings.CFont = "Courier";
    // The window is loaded without the fixture's resize. Its print command's dialog counts calls,
    // and its printer records each copy.
    auto printing = std::make_unique<DataForm>(ctx, links, path, "ABC HOLDINGS");
    printing->Form_Load();
    printing->printCommand.ShowPrintDialog = [&] { ++dialogs; };
    std::vector<test::RecordingPicture> docs;
    printing->printCommand.MakePrinter = [&](int) -> std::unique_ptr<IPrinter> {
        struct Kept : test::RecordingPicture {
            std::vector<test::RecordingPicture>& out;
            explicit Kept(std::vector<test::RecordingPicture>& o) : out(o) {}
            ~Kept() override { out.emplace_back().calls = calls; }
        };
        return std::make_unique<Kept>(docs);
    };
    // Events run between pages: the window does not close meanwhile.
    int refused = 0;
    // This hook runs at each page break. A close asked for while printing is refused, and the
    // notice stays up throughout.
    t.host.onDoEvents = [&] {
        EXPECT_TRUE(t.notice.shown);
        if (!printing->close()) ++refused;
    };
    // Rows 1 to 31 are selected, so all 31 dates are printed.
    printing->SS1->SelectRange(1, 1, 31, 2);
    printing->nmPrint->trigger();
    EXPECT_EQ(dialogs, 1);
    ASSERT_EQ(docs.size(), 1u);
    EXPECT_GE(refused, 1);
    int rows = 0;
    for (const std::string& s : docs[0].Texts())
        if (s.rfind("202401", 0) == 0 || s.rfind("202402", 0) == 0) ++rows;
    EXPECT_EQ(rows, 31);
    EXPECT_FALSE(t.notice.shown);
    t.host.onDoEvents = nullptr;
    // Once printing ends, the window closes normally.
    EXPECT_TRUE(printing->close());
}

TEST_F(DataFormFixture, TheMenus) {
    auto w = Open();
    // Items are indented under their menu and separators show as -, and the Display menu has no
    // items in the outline.
    EXPECT_EQ(test::MenuOutline(*w->MenuBar),
              (std::vector<std::string>{"&File", "  &Save ", "  -", "  Pa&ge Setup", "  &Print",
                                        "  -", "  &Close", "&Edit", "  &Delete Rows", "  -",
                                        "  S&ort List", "  -", "  &Adjust Data", "&Display"}));
    w->nmPage->trigger();
    EXPECT_EQ(pageSetups, 1);
}

}  // namespace
}  // namespace vorn
