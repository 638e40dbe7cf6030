// The name file grid window: loading, edits under the column checks, the
// class picker, heading sorts and closing with its save question.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QStyle>
#include <algorithm>
#include <cmath>

#include "datafiles/IndustryClasses.h"
#include "datafiles/NameFile.h"
#include "datafiles/RecordIO.h"
#include "names/ui/NameData.h"
#include "names/ui/NameForm.h"
#include "platform/qt/QtConvert.h"
#include "support/TestContext.h"
#include "support/qt/MenuOutline.h"
#include "support/qt/WindowChecks.h"

namespace vorn {
namespace {

// Exercises the name file grid window on a three-record names file and a two-entry industry class
// list, both written by the fixture. Open builds, sizes and loads a fresh window each time. Edit
// pushes typed text through the grid's delegate as a finished in-cell edit. Each test then checks
// the grid, the window's widgets, the stored settings or the names file on disk. The links'
// menu-restore hook only counts calls, so tests can see that closing handed the menus back.
NameRecord Rec(const std::string& code, int cat) {
    NameRecord r;
    r.Code = PadField(code, 6);
    r.Category = static_cast<std::int16_t>(cat);
    r.Name = PadField(code + " LTD", 35);
    return r;
}

// Runs an in-cell edit of (row, col) the way the view ends one; the editor
// it leaves open, if any, is the grid's.
void Edit(Grid& g, int row, int col, const QString& typed) {
    // Grid rows and columns count from 1 while model indexes count from 0, hence the minus ones.
    const QModelIndex idx = g.model()->index(row - 1, col - 1);
    g.SetActiveCell(row, col);
    // The delegate makes its own editor, fills it from the cell and takes the typed text, so any
    // check the delegate applies in setModelData runs as in a real edit.
    QWidget* editor = g.itemDelegate()->createEditor(g.viewport(), QStyleOptionViewItem(), idx);
    g.itemDelegate()->setEditorData(editor, idx);
    qobject_cast<QLineEdit*>(editor)->setText(typed);
    g.itemDelegate()->setModelData(editor, g.model(), idx);
    delete editor;
    // Processing events lets queued handlers run before the caller checks, such as the grid
    // reopening a refused edit.
    QApplication::processEvents();
}

// Each test starts from ZZZ (category 5), AAA (9) and MMM (1) in that file order, so any sort
// shows as rows moving.
struct NameFormFixture : ::testing::Test {
    test::TestContext t;
    Context& ctx = t.ctx;
    NameFormLinks links;
    // Counts calls of the restore-menus link; both the closing test and the check-window test read
    // it.
    int restores = 0;

    NameFormFixture() {
        t.UseDefaultFolders();
        RewriteRecords(ctx.fs(), NameFilePath(ctx.shell.ChtData),
                       std::vector<NameRecord>{Rec("ZZZ", 5), Rec("AAA", 9), Rec("MMM", 1)});
        // The class file lists 13 Banks and 20 Mining; the picker shows them padded to three
        // digits, after a title row.
        t.WriteFile(ctx.shell.System + "IndClass.dat", "13,Banks\r\n20,Mining\r\n");
        links.restoreMenus = [this] { ++restores; };
    }
    // The width is set before loading, so the column layout tests start from a known viewport; the
    // height is always 400.
    std::unique_ptr<NameForm> Open(int width = 800) {
        auto w = std::make_unique<NameForm>(ctx, links);
        w->resize(width, 400);
        // Form_Load is called directly, and pending events then run so that layout and resize
        // handling settle before any check.
        w->Form_Load();
        QApplication::processEvents();
        return w;
    }
};

TEST_F(NameFormFixture, LoadShowsTheRecordsUnderTheirHeadings) {
    // Saved widths are twips taken in column order, so 1200 and 800 land on columns 1 and 2.
    t.store.SaveSetting(ctx.shell.RegAppName, ctx.shell.RegSection, "Name_Form", "1200,800");
    auto w = Open();
    EXPECT_TRUE(test::FrameOnScreen(*w));
    Grid& g = *w->SS1;
    EXPECT_EQ(ctx.shell.ActiveFormName, "NameForm");
    ASSERT_EQ(g.Rows(), 3);
    // The eleven columns include the Id column, which is checked below as hidden.
    ASSERT_EQ(g.Cols(), 11);
    EXPECT_EQ(g.Text(0, 5), "Industy\nClass");
    // AAA stays second, so loading keeps the file's order rather than sorting it.
    EXPECT_EQ(g.Text(2, namecol::Code), "AAA");
    EXPECT_TRUE(g.isColumnHidden(namecol::Id - 1));
    EXPECT_EQ(g.ColWidthTwips(1), 1200);
    EXPECT_EQ(g.ColWidthTwips(2), 800);
    EXPECT_FALSE(w->ProgressBar1->isVisible());
    EXPECT_EQ(w->Label1->text(), QStringLiteral("C:\\vornwin\\data\\NAMES.DAT"));
    EXPECT_FALSE(w->nmRemExOpt->isVisible());
    ASSERT_EQ(w->Combo1->count(), 3);
    EXPECT_EQ(w->Combo1->item(1)->text(), QStringLiteral("013   Banks"));
}

// The active column's heading shows in bold: wrapped within a narrow column
// it may need more lines, and the heading row grows to hold them all.
TEST_F(NameFormFixture, TheActiveHeadingFitsItsRowAtAnyWidth) {
    auto w = Open();
    Grid& g = *w->SS1;
    QHeaderView* header = g.horizontalHeader();
    g.SetActiveCell(1, namecol::Name);
    QFont bold = header->font();
    bold.setBold(true);
    const QFontMetrics fm(bold);
    // The header margin on both sides is taken off the width left for text and added back onto the
    // height.
    const int pad = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    // A wide column beside it leaves the names no spare width to take.
    g.setColumnWidth(namecol::Details - 1, 2000);
    int mostLines = 0;
    // Going from wide to narrow, the grid may widen a width that was asked for, so the actual
    // width is read back.
    for (int asked : {400, 150, 90, 60}) {
        g.setColumnWidth(namecol::Name - 1, asked);
        QApplication::processEvents();
        // No narrower than the heading's widest word.
        const int width = g.columnWidth(namecol::Name - 1);
        const QString heading = g.horizontalHeaderItem(namecol::Name - 1)->text();
        const QRect text = fm.boundingRect(QRect(0, 0, width - pad, 1000),
                                           Qt::AlignCenter | Qt::TextWordWrap, heading);
        // Lines are counted from the height of the wrapped box, which lets the final check prove
        // the narrow widths wrapped to three or more.
        mostLines = std::max(mostLines, text.height() / fm.lineSpacing());
        EXPECT_GE(header->height(), text.height() + pad) << width;
        // The heading row is never shorter than two body rows.
        EXPECT_GE(header->height(), 2 * g.verticalHeader()->defaultSectionSize()) << width;
    }
    EXPECT_GE(mostLines, 3);  // the narrow widths did wrap it further
}

// The width the columns leave empty goes to the names, at any window size,
// while the widths kept on closing stay the user's own.
TEST_F(NameFormFixture, TheNameColumnTakesTheSpareWidthAndKeepsItsOwn) {
    // Ten stored widths, one per shown column; the names' own width is 2000 twips and the details
    // column's is 900.
    t.store.SaveSetting(ctx.shell.RegAppName, ctx.shell.RegSection, "Name_Form",
                        "600,600,500,500,600,2000,900,700,700,700");
    auto w = Open(1600);
    Grid& g = *w->SS1;
    QHeaderView* header = g.horizontalHeader();
    // Sums the pixel widths of the visible columns; comparing the sum with the viewport tells
    // filling from scrolling.
    auto shownWidth = [&g] {
        int sum = 0;
        for (int c = 0; c < g.Cols(); ++c)
            if (!g.isColumnHidden(c)) sum += g.columnWidth(c);
        return sum;
    };
    const int own = TwipsToPixelsX(2000);
    EXPECT_EQ(shownWidth(), g.viewport()->width());
    // At 1600 pixels the names stretch well past their own width, yet the width stored for them
    // stays 2000 twips.
    EXPECT_GT(g.columnWidth(namecol::Name - 1), own + 500);
    EXPECT_EQ(g.ColWidthTwips(namecol::Name), 2000);

    // A column made wider takes its width from the names.
    const int name = g.columnWidth(namecol::Name - 1);
    // Widening details by 100 pixels takes exactly 100 from the names, so the total still equals
    // the viewport.
    header->resizeSection(namecol::Details - 1, TwipsToPixelsX(900) + 100);
    EXPECT_EQ(g.columnWidth(namecol::Name - 1), name - 100);
    EXPECT_EQ(shownWidth(), g.viewport()->width());
    // The stored width is the new pixel width converted back to twips, so it need not be a round
    // number.
    EXPECT_EQ(g.ColWidthTwips(namecol::Details), PixelsToTwipsX(TwipsToPixelsX(900) + 100));

    // In a narrow window the names have their own width, the rest scrolls.
    w->resize(500, 400);
    QApplication::processEvents();
    // At 500 pixels there is no spare width, so the names fall back to their own width and the
    // total overflows the viewport.
    EXPECT_EQ(g.columnWidth(namecol::Name - 1), own);
    EXPECT_GT(shownWidth(), g.viewport()->width());
    // Wider again, they take what is left once more.
    w->resize(1200, 400);
    QApplication::processEvents();
    EXPECT_EQ(shownWidth(), g.viewport()->width());
    EXPECT_GT(g.columnWidth(namecol::Name - 1), own);

    // Closing keeps the user's widths, not the stretched one.
    EXPECT_TRUE(w->close());
    // The saved string holds the rounded twips of the widened details column and the names' own
    // 2000, not their stretched width.
    EXPECT_EQ(t.store.GetSetting(ctx.shell.RegAppName, ctx.shell.RegSection, "Name_Form", ""),
              "600,600,500,500,600,2000," +
                  std::to_string(std::lround(PixelsToTwipsX(TwipsToPixelsX(900) + 100))) +
                  ",700,700,700");

    // Dragging the names' own edge sets their own width: narrower, they
    // still fill the grid; wider than that, they keep the width dragged.
    w = Open(1200);
    Grid& h = *w->SS1;
    const int filled = h.columnWidth(namecol::Name - 1);
    // 1500 twips is below the filled width, so the names still show filled while their stored own
    // width becomes 1500 twips.
    h.horizontalHeader()->resizeSection(namecol::Name - 1, TwipsToPixelsX(1500));
    EXPECT_EQ(h.columnWidth(namecol::Name - 1), filled);
    EXPECT_EQ(h.ColWidthTwips(namecol::Name), PixelsToTwipsX(TwipsToPixelsX(1500)));
    // Past the filled width, the dragged width is both shown and stored.
    h.horizontalHeader()->resizeSection(namecol::Name - 1, filled + 200);
    EXPECT_EQ(h.columnWidth(namecol::Name - 1), filled + 200);
    EXPECT_EQ(h.ColWidthTwips(namecol::Name), PixelsToTwipsX(filled + 200));
}

TEST_F(NameFormFixture, EditsFollowTheColumnRules) {
    auto w = Open();
    Grid& g = *w->SS1;
    // Codes are forced to capitals.
    Edit(g, 1, namecol::Code, "bhp");
    EXPECT_EQ(g.Text(1, namecol::Code), "BHP");
    // Classes are zero-padded to three digits.
    Edit(g, 1, namecol::Class, "12");
    EXPECT_EQ(g.Text(1, namecol::Class), "012");
    // Either accepted edit marks the file as changed.
    EXPECT_TRUE(w->state.FileChanged);

    // Type 7 is outside 1 to 5, so the message shows and the cell keeps its previous 4.
    Edit(g, 2, namecol::Type, "7");
    EXPECT_EQ(t.messages.Texts().back(), "Record Type must be either 1,2,3,4 or 5");
    EXPECT_EQ(g.Text(2, namecol::Type), "4");
    // The refused text stays in an open editor.
    QApplication::processEvents();
    EXPECT_TRUE(g.IsEditing());
    // The last line edit under the viewport is taken to be the editor that was reopened.
    const auto editors = g.viewport()->findChildren<QLineEdit*>();
    ASSERT_FALSE(editors.empty());
    EXPECT_EQ(editors.back()->text(), QStringLiteral("7"));
}

TEST_F(NameFormFixture, ThePickerFollowsTheClassColumn) {
    auto w = Open();
    Grid& g = *w->SS1;
    // Entering the class column of row 2, where AAA has no class, shows the picker at its title
    // row 0.
    g.SetActiveCell(2, namecol::Class);
    QApplication::processEvents();
    EXPECT_TRUE(w->Combo1->isVisible());
    EXPECT_EQ(w->Combo1->currentRow(), 0);
    w->Combo1_DblClick(0);  // the title changes nothing
    EXPECT_EQ(g.Text(2, namecol::Class), "");
    // Picking item 1 writes its code as "013".
    w->Combo1_DblClick(1);
    EXPECT_EQ(g.Text(2, namecol::Class), "013");
    // Leaving the class column hides the picker.
    g.SetActiveCell(2, namecol::Name);
    QApplication::processEvents();
    EXPECT_FALSE(w->Combo1->isVisible());
}

TEST_F(NameFormFixture, HeadingsSortAndRowsComeAndGo) {
    auto w = Open();
    Grid& g = *w->SS1;
    // The category sort orders MMM (1), ZZZ (5), AAA (9) and moves the active cell to row 1,
    // column 1.
    w->SS1_HeadingClick(namecol::Cat);
    EXPECT_EQ(g.Text(1, namecol::Code), "MMM");
    EXPECT_EQ(g.Text(3, namecol::Code), "AAA");
    EXPECT_EQ(g.ActiveRow(), 1);
    EXPECT_EQ(g.ActiveCol(), 1);
    w->SS1_HeadingClick(namecol::Type);  // no sort
    EXPECT_EQ(g.Text(1, namecol::Code), "MMM");

    // Adding a row appends record type 4, moves to its code cell and seeds Reserved with 0.05.
    w->nmAdd_Click();
    EXPECT_EQ(g.Rows(), 4);
    EXPECT_EQ(g.Text(4, namecol::Rec), "4");
    EXPECT_EQ(g.ActiveRow(), 4);
    EXPECT_EQ(g.ActiveCol(), namecol::Code);
    NameGridRow row;
    w->ReadRow(4, row);
    EXPECT_EQ(row.fields.Reserved, 0.05f);
}

TEST_F(NameFormFixture, ClosingWithChangesSavesAndStays) {
    auto w = Open();
    Edit(*w->SS1, 1, namecol::Name, "NEW NAME");
    // Queues Yes as the answer to the save question.
    t.messages.Answer(mb::Yes);
    // The first close saves and refuses to close, so the window stays open.
    EXPECT_FALSE(w->close());
    EXPECT_EQ(t.messages.Texts().back(), "File has changed. SAVE Changes?");
    EXPECT_EQ(Trim(ReadNameFile(ctx.fs(), NameFilePath(ctx.shell.ChtData))[0].Name), "NEW NAME");
    EXPECT_TRUE(w->isVisible());
    // With nothing left to save, the second close goes through, clears the active form name,
    // restores the menus and stores the widths.
    EXPECT_TRUE(w->close());
    EXPECT_EQ(ctx.shell.ActiveFormName, "");
    EXPECT_GE(restores, 1);
    EXPECT_EQ(t.store.GetSetting(ctx.shell.RegAppName, ctx.shell.RegSection, "Name_Form", "")
                  .empty(),
              false);
}

TEST_F(NameFormFixture, TheCheckWindowClosesItselfWhenDone) {
    // Each code in the names file gets a matching price file.
    t.WriteFile(ctx.shell.ChtData + "ZZZ.WDT", "");
    t.WriteFile(ctx.shell.ChtData + "AAA.WDT", "");
    t.WriteFile(ctx.shell.ChtData + "MMM.WDT", "");
    int locks = 0;
    // The check window gets a lock hook and a restore hook, counted separately.
    auto w = std::make_unique<NameData>(ctx, [&] { ++locks; }, [this] { ++restores; });
    w->show();
    EXPECT_TRUE(test::FrameOnScreen(*w));
    EXPECT_FALSE(w->Label1->isEnabled());
    // Every question is answered with 0.
    w->Ask = [](const std::string&, const std::string&) { return 0; };
    // Running the check hides the window and calls each hook once.
    w->Command4_Click();
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(locks, 1);
    EXPECT_EQ(restores, 1);
}

TEST_F(NameFormFixture, TheMenusAndTheirShortcuts) {
    auto w = Open();
    // The outline shows nesting as indentation and shortcuts after a tab.
    EXPECT_EQ(test::MenuOutline(*w->MenuBar),
              (std::vector<std::string>{"&File",
                                        "  &Save ",
                                        "  -",
                                        "  Pa&ge Setup",
                                        "  &Print",
                                        "  -",
                                        "  &Close",
                                        "&Edit",
                                        "  &Add Row\tCtrl+A",
                                        "  &Delete Rows\tShift+Del",
                                        "  -",
                                        "  S&ort List",
                                        "    Sort by Code",
                                        "    Sort By Category",
                                        "    Sort by Industry Classification",
                                        "  -",
                                        "  &Update Names from VORN Master list",
                                        "  -",
                                        "  Remove &Warrants from List",
                                        "  Check for Du&plicate Entries",
                                        "  Update Indust.Classifications from underlying stock",
                                        "  &Change Case to Title Case",
                                        "  &Clean Optional Details",
                                        "  &Remove Expired Options",
                                        "&Display"}));
    // Only Add Row and Delete Rows are attached to the window itself, in that order.
    EXPECT_EQ(w->actions(), (QList<QAction*>{w->nmAdd, w->nmDelete}));
}

}  // namespace
}  // namespace vorn
