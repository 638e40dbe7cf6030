// The grid zoom dialog and the print set-up's font choice.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QRadioButton>

#include "settings/Settings.h"
#include "settings/ui/F1Size.h"
#include "settings/ui/PrintSetupHost.h"
#include "support/TestContext.h"

namespace vorn {
namespace {

TEST(F1Size, OptionForTheZoomAndSave) {
    test::TestContext t;
    t.ctx.shell.WinDir = "C:\\WINDOWS\\";
    auto& s = t.ctx.shell;
    // Zoom 75 has no option of its own, yet the dialog is expected to open with Option1[2], the
    // 100% choice, checked.
    s.Zoom = 75;
    {
        F1Size dlg(t.ctx);
        EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Spreadsheet Display"));
        EXPECT_TRUE(dlg.Option1[2]->isChecked());
        EXPECT_EQ(dlg.Option1[2]->text(), QStringLiteral("100% (normal)"));
        EXPECT_EQ(dlg.Option1[0]->text(), QStringLiteral("80% "));
        EXPECT_EQ(s.HelpContext, "0");
        dlg.show();
        // Command1 applies the checked option: Zoom becomes 100 and is written to the [ChartForms]
        // section of the settings file.
        dlg.Command1->click();
        EXPECT_EQ(s.Zoom, 100);
        EXPECT_EQ(ReadIni(t.ctx, "ChartForms", "Zoom"), "100");
    }
    {
        F1Size dlg(t.ctx);
        dlg.show();
        dlg.Option1[6]->click();
        // Command2 closes the dialog and discards the click on Option1[6].
        dlg.Command2->click();  // Close changes nothing
        EXPECT_EQ(s.Zoom, 100);
    }
    F1Size dlg(t.ctx);
    dlg.show();
    // Option1[7] is the 200% choice, as the checks of Zoom and of the file below show.
    dlg.Option1[7]->click();
    dlg.Command1->click();
    EXPECT_EQ(s.Zoom, 200);
    EXPECT_EQ(ReadIni(t.ctx, "ChartForms", "Zoom"), "200");
    s.Zoom = 150;
    F1Size again(t.ctx);
    // A Zoom of 150 opens with Option1[6] checked.
    EXPECT_TRUE(again.Option1[6]->isChecked());
}

TEST(PrintSetupHost, FontSizeKeptWithinTheLimits) {
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(20);
    f.setBold(true);
    // The size is kept within 5..12: 20 points comes back as 12, while 9 lies inside the range and
    // is kept.
    ChosenFont c = QtPrintSetupHost::FromQFont(f, 5, 12);
    EXPECT_EQ(c.size, 12);
    EXPECT_TRUE(c.bold);
    EXPECT_FALSE(c.italic);
    f.setPointSizeF(9);
    EXPECT_EQ(QtPrintSetupHost::FromQFont(f, 5, 12).size, 9);
}

}  // namespace
}  // namespace vorn
