// The code change window from its menu item: layout, Enter as Tab, a rename
// and a refusal.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "adjust/ui/ASXChg.h"
#include "adjust/ui/AdjustMenu.h"
#include "platform/Messages.h"
#include "support/RecordBytes.h"
#include "support/TestContext.h"
#include "support/qt/FakeMenuHost.h"
#include "support/qt/WindowChecks.h"

namespace vorn {
namespace {

// Reaches the window only through the handler that the menu wiring registers, so the test also
// checks that "mnuCodeChanged" is hooked up and that the widget it shows is an ASXChg.
TEST(ASXChg, OpensFromItsMenuItemAndRenamesACode) {
    test::TestContext t;
    Context& ctx = t.ctx;
    t.UseDefaultFolders();
    const std::string data = ctx.shell.ChtData;
    // Both codes are in the name file but only XYZ has a price file, so a rename moves one data
    // file and rewrites one name entry.
    t.WriteFile(data + "Names.dat", test::NameFileBytes({"AAA", "XYZ"}));
    t.WriteFile(data + "XYZ.WDT", test::PriceDay("20040301", 1, 1, 1, 1));

    test::FakeMenuHost host;
    WireAdjustMenu(ctx, host);
    ASSERT_TRUE(host.handlers.count("mnuCodeChanged"));
    host.handlers["mnuCodeChanged"]();
    auto* w = qobject_cast<ASXChg*>(host.shown.get());
    ASSERT_NE(w, nullptr);
    // Delete-on-close is turned off so that w still points at a live widget after Command1 closes
    // it, and isVisible can be read.
    w->setAttribute(Qt::WA_DeleteOnClose, false);
    test::ShowAndSettle(*w);
    EXPECT_EQ(w->windowTitle(), "Code Changed - Combine Files");
    EXPECT_EQ(ctx.shell.HelpContext, "375");
    EXPECT_TRUE(test::FrameOnScreen(*w));
    EXPECT_TRUE(test::TabOrderFollowsScreen(*w));
    EXPECT_TRUE(w->Label1->text().startsWith("Occasionally an ASX code"));

    // Enter moves on as Tab does.
    w->activateWindow();
    w->Text1->setFocus();
    w->Text1->setText("xyz");
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
    QApplication::sendEvent(w->Text1, &enter);
    EXPECT_TRUE(w->Text2->hasFocus());

    // Equal codes are refused.
    w->Text2->setText("XYZ");
    w->Command2->click();
    ASSERT_EQ(t.messages.shown.size(), 1u);
    EXPECT_TRUE(t.Exists(data + "XYZ.WDT"));

    w->Text2->setText("abc");
    // The queued Yes answers the confirmation that the rename asks for. The typed "abc" ends up
    // uppercased, as ABC.WDT and as a name entry padded with spaces to six characters.
    t.messages.Answer(mb::Yes);
    w->Command2->click();
    EXPECT_TRUE(t.Exists(data + "ABC.WDT"));
    EXPECT_FALSE(t.Exists(data + "XYZ.WDT"));
    EXPECT_EQ(t.ReadFile(data + "Names.dat").substr(96 + 2, 6), "ABC   ");
    EXPECT_EQ(w->Label4->text(), "RENAMING NAME FILE ENTRY");
    EXPECT_EQ(t.messages.shown.back().text, "Data file renamed and XYZ changed to ABC in the NAME File");

    w->Command1->click();
    EXPECT_FALSE(w->isVisible());
}

}  // namespace
}  // namespace vorn
