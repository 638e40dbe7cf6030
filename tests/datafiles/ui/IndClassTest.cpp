// The industry class editor and picker.
#include "datafiles/ui/IndClass.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>

#include "datafiles/ui/ChartListMenu.h"
#include "platform/qt/Grid.h"
#include "support/TestContext.h"
#include "support/qt/FakeMenuHost.h"
#include "support/qt/GridEdit.h"

namespace vorn {
namespace {

// The class file that the editor reads at open and rewrites at close. Each test starts it with
// three id/name records in an unsorted order, so a sort is easy to observe.
const std::string kFile = "C:\\vornwin\\IndClass.dat";
// Foreground colours that the tests compare grid rows against.
const QColor kNavy(0, 0, 128), kDarkRed(192, 0, 0), kBlack(0, 0, 0);

// The grid zoom dialog answered with 150 percent.
struct ZoomHost : test::FakeMenuHost {
    Context& ctx;
    int zooms = 0;
    explicit ZoomHost(Context& c) : ctx(c) {}
    // ShowModal checks which dialog was asked for and counts the call. It then sets the shell zoom
    // to 150, as if the user had chosen it, and reports acceptance, so icDisp_Click can be checked
    // to pass the zoom on to the grid.
    int ShowModal(const std::string& name, QDialog&) override {
        EXPECT_EQ(name, "F1Size");
        ++zooms;
        ctx.shell.Zoom = 150;
        return QDialog::Accepted;
    }
};

// Each test gets a fresh test context with default folders and the class file written. The chart
// list menu is wired onto the fake host, which is what registers the "nmIndCl" handler that
// OpenEditor runs.
struct IndClassWindow : ::testing::Test {
    test::TestContext t;
    Context& ctx = t.ctx;
    ZoomHost host{ctx};
    // An alias, so tests read the zoom dialog count directly.
    int& zooms = host.zooms;

    IndClassWindow() {
        t.UseDefaultFolders();
        WireChartListMenu(ctx, host, {});
        t.WriteFile(kFile, "010,Banks\r\n015,Insurance\r\n012,Brokers\r\n");
    }
    IndClass* OpenEditor() {
        // at() throws if no "nmIndCl" handler was registered. The cast gives null if the host was
        // asked to show something other than an IndClass, which the ASSERT_TRUE in the first test
        // catches.
        host.handlers.at("nmIndCl")();
        return qobject_cast<IndClass*>(host.shown.get());
    }
    static QColor Colour(IndClass& w, int row) {
        // Rows are 1-based, as in SS1->Text, so one is taken off for the underlying item index;
        // the colour is read from column 0.
        return w.SS1->item(row - 1, 0)->foreground().color();
    }
    static std::vector<std::string> Column(IndClass& w, int col) {
        std::vector<std::string> out;
        // This walks rows 1 to Rows(), so the empty entry row at the end is included: three
        // records give four values, with "" last.
        for (int r = 1; r <= w.SS1->Rows(); ++r) out.push_back(w.SS1->Text(r, col));
        return out;
    }
};

TEST_F(IndClassWindow, EditsAreCheckedAndIdsShowThreeDigits) {
    ctx.shell.CallerCode =
        Caller::ClassPickerScanTwoThree;  // left over: the menu opens the editor all the same
    IndClass* w = OpenEditor();
    ASSERT_TRUE(w);
    EXPECT_FALSE(w->IsPicker());
    EXPECT_EQ(w->windowTitle(), "Industry Classifications");
    // The ids appear in file order, not sorted, with one blank row ready for a new entry.
    EXPECT_EQ(Column(*w, 1), (std::vector<std::string>{"010", "015", "012", ""}));
    EXPECT_EQ(w->SS1->Text(0, 2), "Industry Classification");
    EXPECT_EQ(Colour(*w, 1), kDarkRed);
    EXPECT_EQ(Colour(*w, 2), kNavy);
    EXPECT_EQ(ctx.shell.ActiveFormName, "IndClass");

    // Adding a row appends row 5 and makes it the active row.
    w->icAddRow_Click();
    ASSERT_EQ(w->SS1->Rows(), 5);
    EXPECT_EQ(w->SS1->ActiveRow(), 5);
    EXPECT_EQ(Colour(*w, 5), kBlack);
    // A numeric id is padded with zeros to three digits: "7" becomes "007".
    test::EditCell(*w->SS1, 5, 1, QStringLiteral("7"));
    EXPECT_EQ(w->SS1->Text(5, 1), "007");
    // A non-numeric id and a name containing a comma are each refused with a message. The id keeps
    // its last valid value and the name stays empty.
    test::EditCell(*w->SS1, 5, 1, QStringLiteral("A"));
    test::EditCell(*w->SS1, 5, 2, QStringLiteral("Seven, Eight"));
    EXPECT_EQ(t.messages.Texts(),
              (std::vector<std::string>{"Id must be numeric", "Commas cannot be used"}));
    EXPECT_EQ(t.messages.shown[0].title, "Industry Class");
    EXPECT_EQ(w->SS1->Text(5, 1), "007");
    EXPECT_EQ(w->SS1->Text(5, 2), "");
    test::EditCell(*w->SS1, 5, 2, QStringLiteral("Seven"));

    // Enter in a name goes on to the next row's Id.
    w->SS1->SetActiveCell(3, 2);
    // Pressing Enter on a name cell moves the active cell to column 1 of the next row: from (3, 2)
    // to (4, 1).
    w->SS1_Enter();
    EXPECT_EQ(w->SS1->ActiveRow(), 4);
    EXPECT_EQ(w->SS1->ActiveCol(), 1);

    // The display command opens the zoom dialog through the host; the fake answers 150, and the
    // grid takes that zoom.
    w->icDisp_Click();
    EXPECT_EQ(zooms, 1);
    EXPECT_EQ(w->SS1->Zoom(), 150);

    // Closing writes the rows back in grid order, leaving out rows without an id, so the new
    // record comes last. It also resets CallerCode to None and HelpContext to "99".
    w->close();
    EXPECT_EQ(t.ReadFile(kFile), "010,Banks\r\n015,Insurance\r\n012,Brokers\r\n007,Seven\r\n");
    EXPECT_EQ(ctx.shell.CallerCode, Caller::None);
    EXPECT_EQ(ctx.shell.HelpContext, "99");
}

TEST_F(IndClassWindow, BlankingACellAloneWritesNothing) {
    IndClass* w = OpenEditor();
    // Blanking an existing name does not set Changed, so the close leaves the file exactly as it
    // was, still holding "Insurance".
    test::EditCell(*w->SS1, 2, 2, QString());
    EXPECT_EQ(w->SS1->Text(2, 2), "");
    EXPECT_FALSE(w->Changed());
    w->close();
    EXPECT_EQ(t.ReadFile(kFile), "010,Banks\r\n015,Insurance\r\n012,Brokers\r\n");
}

TEST_F(IndClassWindow, SortAndDelete) {
    IndClass* w = OpenEditor();
    // Sorting by id puts the blank row first, because "" orders before any digits, and carries
    // each name with its id. The colours stay with row positions: dark red on row 2 and black on
    // row 3.
    w->SortIC();
    EXPECT_EQ(Column(*w, 1), (std::vector<std::string>{"", "010", "012", "015"}));
    EXPECT_EQ(Column(*w, 2), (std::vector<std::string>{"", "Banks", "Brokers", "Insurance"}));
    EXPECT_EQ(Colour(*w, 2), kDarkRed);
    EXPECT_EQ(Colour(*w, 3), kBlack);

    // Selecting row 3, which holds "012" after the sort, and deleting it removes that record from
    // the grid and from the written file.
    w->SS1->SelectRange(3, 1, 3, 2);
    w->icDelRw_Click();
    EXPECT_EQ(Column(*w, 1), (std::vector<std::string>{"", "010", "015"}));
    w->close();
    EXPECT_EQ(t.ReadFile(kFile), "010,Banks\r\n015,Insurance\r\n");
}

TEST_F(IndClassWindow, PickersHandTheIdBack) {
    // A chart scan's picker: a click picks; the heading row picks nothing.
    std::string picked = "(none)";
    // With kScanOne as the caller the window opens as a picker, and every pick goes to the
    // callback.
    ctx.shell.CallerCode = IndClass::kScanOne;
    auto* w = new IndClass(ctx, host, [&](const std::string& id) { picked = id; });
    // Deleting the window on close, together with the posted DeferredDelete events sent at the end
    // of this part, frees it. The later scan over top-level widgets should then find only the
    // modal picker.
    w->setAttribute(Qt::WA_DeleteOnClose);
    EXPECT_TRUE(w->IsPicker());
    w->SS1_HeadingClick();
    EXPECT_EQ(picked, "(none)");
    // A click on row 3 hands back that row's id whatever the column, and it clears CallerCode.
    w->SS1_Click(3, 2);
    EXPECT_EQ(picked, "012");
    EXPECT_EQ(ctx.shell.CallerCode, Caller::None);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // The chart selection's picker: modal and read-only.
    QTimer::singleShot(0, [] {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            auto* p = qobject_cast<IndClass*>(top);
            if (!p || !p->isVisible()) continue;
            EXPECT_TRUE(p->isModal());
            EXPECT_EQ(p->SS1->editTriggers(), QAbstractItemView::NoEditTriggers);
            p->SS1_DblClick(1, 1);
        }
    });
    EXPECT_EQ(PickIndustryClass(ctx, host, nullptr), "010");
    EXPECT_EQ(ctx.shell.CallerCode, Caller::None);
    // The picker never rewrites the class file.
    EXPECT_EQ(t.ReadFile(kFile), "010,Banks\r\n015,Insurance\r\n012,Brokers\r\n");
}

}  // namespace
}  // namespace vorn
