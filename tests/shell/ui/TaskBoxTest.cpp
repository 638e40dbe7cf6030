// The shared progress box.
#include <gtest/gtest.h>

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include "common/Context.h"
#include "shell/ui/TaskBox.h"

namespace vorn {
namespace {

TEST(TaskBox, CancelSetsTheFlagAndTheBoxStaysOpen) {
    Context ctx;
    TaskBox box(ctx);
    EXPECT_EQ(box.windowTitle(), QStringLiteral("Task Box"));
    EXPECT_EQ(box.Label2->text(), QStringLiteral("Checking:"));
    EXPECT_EQ(box.Label3->text(), QString());
    EXPECT_EQ(box.Command1->text(), QStringLiteral("Cancel"));

    ITaskBox& tb = box;
    tb.Show("Checking SubLists");
    tb.SetLabel(1, "PRINTING  -  WAIT");
    tb.SetRange(1, 50);
    tb.SetValue(20);
    EXPECT_TRUE(tb.IsShown());
    EXPECT_EQ(box.windowTitle(), QStringLiteral("Checking SubLists"));
    EXPECT_EQ(box.Label1->text(), QStringLiteral("PRINTING  -  WAIT"));
    EXPECT_EQ(box.ProgressBar1->value(), 20);

    EXPECT_FALSE(ctx.shell.CancelRequested);
    box.Command1->click();
    EXPECT_TRUE(ctx.shell.CancelRequested);
    EXPECT_TRUE(tb.IsShown());  // only the caller closes it
    EXPECT_FALSE(box.close());  // nor does the window's close
    EXPECT_TRUE(tb.IsShown());

    tb.Close();
    EXPECT_FALSE(tb.IsShown());
    EXPECT_TRUE(ctx.shell.CancelRequested);  // the flag keeps its value
    // Shown again, the box starts as loaded.
    tb.Show("");
    EXPECT_EQ(box.windowTitle(), QStringLiteral("Task Box"));
    EXPECT_EQ(box.Label1->text(), QString());
    EXPECT_EQ(box.Label2->text(), QStringLiteral("Checking:"));
    tb.Close();
}

}  // namespace
}  // namespace vorn
