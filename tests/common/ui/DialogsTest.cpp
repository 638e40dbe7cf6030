// The shared dialogs: the question with "Yes to All" and the Print dialog.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "common/ui/PrintVorn.h"
#include "common/ui/YesToAll.h"
#include "support/TestContext.h"

namespace vorn {
namespace {

// Each of the four buttons is clicked in a fresh dialog, and the index of that button must land in
// the shell's YesToAllAnswer as the dialog hides. After the loop the answer is 3, from the last
// press, and neither close() nor Escape may change it or hide the dialog.
TEST(YesToAll, AButtonStoresItsIndexAndOnlyButtonsClose) {
    test::TestContext t;
    for (int i = 0; i < 4; ++i) {
        YesToAll dlg(t.ctx);
        dlg.Label2->setText(QStringLiteral("No Data File"));
        dlg.Label1->setText(QStringLiteral("Remove entry ?"));
        dlg.show();
        EXPECT_TRUE(dlg.windowTitle().isEmpty());
        // With no close box on the frame, a button press is the only way out of the question.
        EXPECT_FALSE(dlg.windowFlags() & Qt::WindowCloseButtonHint);
        dlg.Command1[i]->click();
        EXPECT_EQ(t.ctx.shell.YesToAllAnswer, i);
        EXPECT_FALSE(dlg.isVisible());
    }
    YesToAll dlg(t.ctx);
    EXPECT_EQ(dlg.Command1[1]->text(), QStringLiteral("Yes to All"));
    dlg.show();
    // close() returns false: the dialog refuses to close unless one of its buttons was pressed.
    EXPECT_FALSE(dlg.close());
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&dlg, &esc);
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(t.ctx.shell.YesToAllAnswer, 3);  // kept until the next press
}

// Six texts are typed into the copies box before Print is clicked. Anything that does not read as
// a number above zero gives 1, while "2.5" is kept as 2.5, so PrintCopies can hold a fraction.
TEST(PrintVorn, CopiesAndTheCancelFlag) {
    test::TestContext t;
    auto& s = t.ctx.shell;
    const std::pair<const char*, double> cases[] = {{"3", 3},  {"", 1},    {"0", 1},
                                                    {"-1", 1}, {"two", 1}, {"2.5", 2.5}};
    for (const auto& [text, copies] : cases) {
        s.CancelRequested = true;  // left by an earlier dialog
        PrintVorn dlg(t.ctx);
        // Construction clears CancelRequested, so a cancel left over from an earlier dialog cannot
        // stop this print.
        EXPECT_FALSE(s.CancelRequested);
        EXPECT_EQ(dlg.Text1->text(), QStringLiteral("1"));
        dlg.show();
        dlg.Text1->setText(QString::fromLatin1(text));
        dlg.Command1->click();
        EXPECT_FALSE(dlg.isVisible());
        EXPECT_FALSE(s.CancelRequested);
        EXPECT_EQ(s.PrintCopies, copies) << text;
    }

    // The close box counts as Print.
    {
        // The 4 stored here is the value the cancel cases below expect to survive.
        PrintVorn dlg(t.ctx);
        dlg.show();
        dlg.Text1->setText(QStringLiteral("4"));
        EXPECT_TRUE(dlg.close());
        EXPECT_FALSE(s.CancelRequested);
        EXPECT_EQ(s.PrintCopies, 4);
    }
    // Close cancels and leaves the copies as they were; so does Escape.
    for (bool escape : {false, true}) {
        PrintVorn dlg(t.ctx);
        dlg.show();
        dlg.Text1->setText(QStringLiteral("7"));
        if (escape) {
            QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(&dlg, &esc);
        } else {
            dlg.Command2->click();
        }
        EXPECT_FALSE(dlg.isVisible());
        EXPECT_TRUE(s.CancelRequested);
        // The 4 comes from the close-box case above; the typed 7 is dropped on cancel.
        EXPECT_EQ(s.PrintCopies, 4);
    }
}

// PrintRange 0 checks Option1 and disables Option2, while 1 enables and checks Option2. Clicking
// an option writes its range back to the shell.
TEST(PrintVorn, PrintRangeChoosesTheOptions) {
    test::TestContext t;
    auto& s = t.ctx.shell;
    // This is set before the dialog is built, because the dialog reads it when constructed.
    s.PrintRange = 0;
    {
        PrintVorn dlg(t.ctx);
        EXPECT_TRUE(dlg.Option1->isChecked());
        EXPECT_FALSE(dlg.Option2->isEnabled());
        EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Print"));
    }
    s.PrintRange = 1;
    PrintVorn dlg(t.ctx);
    EXPECT_TRUE(dlg.Option2->isEnabled());
    EXPECT_TRUE(dlg.Option2->isChecked());
    dlg.Option1->click();
    EXPECT_EQ(s.PrintRange, 0);
    dlg.Option2->click();
    EXPECT_EQ(s.PrintRange, 1);
}

}  // namespace
}  // namespace vorn
