// The master-list update window over a name grid.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include "names/MemoryNameGrid.h"
#include "names/ui/ExMaster.h"
#include "platform/qt/QtConvert.h"
#include "support/MasterListFiles.h"
#include "support/TestContext.h"
#include "support/qt/WindowChecks.h"

namespace vorn {
namespace {

// Drives the master-list update window against a one-record master list and a two-row grid. After
// loading, every keep box starts clear and the progress bar is hidden. With box 3 ticked, the
// update copies type, category, class and details from the master record into the matching BHP row
// but leaves its name, then hides the window and clears the busy state.
TEST(ExMasterTest, UpdateFillsTheGridAndCloses) {
    test::TestContext t;
    t.UseDefaultFolders();
    test::WriteMasterList(t, {test::MasterRecord("BHP", "4", "05", "007", "BHP BILLITON", "ORD")},
                          "0,1");
    test::MemoryNameGrid grid;
    grid.rows.resize(2);
    grid.rows[0].Cell(namecol::Code) = "BHP";
    grid.rows[0].Cell(namecol::Name) = "Mine";
    ExMaster w(t.ctx, grid);
    w.Form_Load();
    EXPECT_EQ(FromQString(w.Label1->text()),
              "Tick the items that you DO NOT want changed unless empty");
    for (QCheckBox* b : w.Check1) EXPECT_FALSE(b->isChecked());
    EXPECT_FALSE(w.ProgressBar1->isVisibleTo(&w));
    EXPECT_TRUE(test::FrameOnScreen(w));
    EXPECT_TRUE(test::TabOrderFollowsScreen(w));

    w.Check1[3]->setChecked(true);  // the name is protected
    w.Command1->click();
    EXPECT_EQ(grid.rows[0].Cell(namecol::Type), "4");
    // The master list's "05" arrives as "5" in the category cell, while the class "007" keeps its
    // leading zeros.
    EXPECT_EQ(grid.rows[0].Cell(namecol::Cat), "5");
    EXPECT_EQ(grid.rows[0].Cell(namecol::Class), "007");
    EXPECT_EQ(grid.rows[0].Cell(namecol::Name), "Mine");
    EXPECT_EQ(grid.rows[0].Cell(namecol::Details), "ORD");
    EXPECT_FALSE(w.isVisible());
    EXPECT_FALSE(t.busy.busy);
}

}  // namespace
}  // namespace vorn
