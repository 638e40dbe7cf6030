// The manual adjustment windows: choosing the security, a bonus issue from
// the terms to the adjusted file, the refusals, and the removal window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include "adjust/ui/Adjust.h"
#include "adjust/ui/AdjustKinds.h"
#include "adjust/ui/AdjustR.h"
#include "platform/Messages.h"
#include "platform/qt/QtConvert.h"
#include "support/RecordBytes.h"
#include "support/TestContext.h"
#include "support/qt/WindowChecks.h"

namespace vorn {
namespace {

using test::PriceRecordAt;

// The FocusOut is sent with TabFocusReason without moving real focus; the window treats this as
// the user leaving the box. A FocusOut for another reason is not treated so (see 614).
void Leave(QLineEdit* box, const QString& text) {
    box->setText(text);
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(box, &out);
}

// Windows closed with deleteLater are destroyed only when deferred deletes are delivered. Until
// then, KindWindow and Picker still return them.
void Settle() {
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

struct AdjustWindowsFixture : ::testing::Test {
    test::TestContext t;
    Context& ctx = t.ctx;
    std::string data;
    std::unique_ptr<Adjust> w;
    std::vector<std::string> shown;

    AdjustWindowsFixture() {
        t.UseDefaultFolders();
        data = ctx.shell.ChtData;
        // ADV has record type 3, which the window refuses, while ABC (type 4) and XAO (type 5) are
        // accepted. Only ABC has a long name and a price file.
        t.WriteFile(data + "Names.dat", test::NameRecordBytes("ADV", 3) +
                                            test::NameRecordBytes("ABC", 4, "ABC LIMITED") +
                                            test::NameRecordBytes("XAO", 5));
        std::string prices;
        // Thirty daily records for September 1993, each closing at 1.2345, with dates written as
        // YYYYMMDD with a zero-padded day.
        for (int d = 1; d <= 30; ++d)
            prices += test::PriceDay("199309" + std::string(d < 10 ? "0" : "") + std::to_string(d),
                                     1.2345f, 1.5f, 1.0f, 1.2345f, d);
        t.WriteFile(data + "ABC.WDT", prices);
        // The callback records the name of each window that Adjust opens and shows it as a
        // top-level window; AdjustLayoutOnEachScreen shows them in a child area.
        w = std::make_unique<Adjust>(ctx, [this](const std::string& name, QWidget* win) {
            shown.push_back(name);
            win->show();
        });
        w->setAttribute(Qt::WA_DeleteOnClose, false);
        w->show();
    }
    // Returns null when no kind window is open or the open one is not an AdjustKindWindow.
    AdjustKindWindow* Kind() { return qobject_cast<AdjustKindWindow*>(w->KindWindow()); }
};

TEST_F(AdjustWindowsFixture, EveryWindowFitsTheScreenAndTabsInOrder) {
    EXPECT_TRUE(test::FrameOnScreen(*w));
    EXPECT_TRUE(test::TabOrderFollowsScreen(*w));
    // Option 5 opens the removal window, which Removal returns in place of KindWindow. The other
    // five options open kind windows, in the order given at 561.
    for (int i = 0; i < 6; ++i) {
        w->OptionClick(i);
        QWidget* k = i == 5 ? w->Removal() : w->KindWindow();
        ASSERT_NE(k, nullptr);
        EXPECT_TRUE(test::FrameOnScreen(*k)) << i;
        EXPECT_TRUE(test::TabOrderFollowsScreen(*k)) << i;
        Settle();
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"AdjustB", "AdjustC", "AdjustSS", "AdjustCC",
                                               "AdjustD", "AdjustR"}));
    w->OptionClick(0);
    auto* b = static_cast<AdjustB*>(Kind());
    b->Text1->setText("1");
    b->Text2->setText("4");
    b->Text4->setText("15/9/93");
    // With complete terms and a valid date, Command3 opens the record picker.
    b->Command3_Click();
    ASSERT_NE(w->Picker(), nullptr);
    EXPECT_TRUE(test::FrameOnScreen(*w->Picker()));
    // The main window's Command2 closes both the picker and the kind window, but only after Settle
    // are both pointers null.
    w->Command2_Click();
    Settle();
    EXPECT_EQ(w->Picker(), nullptr);
    EXPECT_EQ(w->KindWindow(), nullptr);
}

TEST_F(AdjustWindowsFixture, ChoosingTheSecurity) {
    // The window opens on ABC rather than ADV, the first record, because ADV's type cannot be
    // adjusted.
    EXPECT_EQ(w->Text7->text(), QStringLiteral("ABC   "));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Adjustments for Issues"));
    w->Text7->setText(" xao");
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
    QApplication::sendEvent(w->Text7, &enter);
    // Enter trims " xao", uppercases it and pads it with spaces to six characters.
    EXPECT_EQ(w->Text7->text(), QStringLiteral("XAO   "));
    // From XAO, the last accepted record, moving down wraps round to ABC and skips ADV.
    w->DownButton->click();  // wraps to the first share
    EXPECT_EQ(w->Text7->text(), QStringLiteral("ABC   "));
    w->Text7->setText("adv");
    QApplication::sendEvent(w->Text7, &enter);
    // Refusing ADV puts the previous code back in the box.
    EXPECT_EQ(t.messages.Texts(),
              std::vector<std::string>{" Only Record Types 4 and 5 can be adjusted"});
    EXPECT_EQ(w->Text7->text(), QStringLiteral("ABC   "));
}

// Leaving the code box with another code searches it as Enter does: the
// boxes name the security the adjustment goes to, its name from the start.
TEST_F(AdjustWindowsFixture, LeavingTheCodeBoxShowsTheTypedSecurity) {
    t.WriteFile(data + "Names.dat",
                t.ReadFile(data + "Names.dat") +
                    test::NameRecordBytes("LNG", 4, "A VERY LONG NAME OF A SECURITY LTD"));
    Leave(w->Text7, " lng");
    EXPECT_EQ(w->Text7->text(), QStringLiteral("LNG   "));
    EXPECT_EQ(w->Text8->text().trimmed(), QStringLiteral("A VERY LONG NAME OF A SECURITY LTD"));
    // The long name is shown with the cursor at 0, so its start is what is visible.
    EXPECT_EQ(w->Text8->cursorPosition(), 0);
    EXPECT_EQ(w->State().DataFile, data + "LNG.WDT");
    EXPECT_EQ(t.messages.Texts(), std::vector<std::string>{});

    // Enter shows the name from its start too.
    w->Text7->setText("abc");
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
    QApplication::sendEvent(w->Text7, &enter);
    EXPECT_EQ(w->Text8->text().trimmed(), QStringLiteral("ABC LIMITED"));
    EXPECT_EQ(w->Text8->cursorPosition(), 0);
    // Leaving the box with the code already shown does no search and shows no message.
    Leave(w->Text7, "ABC   ");  // unchanged: no search
    w->Text7->setText("LNG");
    // A focus loss to another window is not treated as leaving the box, so "LNG" is not searched
    // and ABC stays current.
    QFocusEvent away(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(w->Text7, &away);  // another window took the focus
    EXPECT_EQ(w->State().CurCode, "ABC   ");
    EXPECT_EQ(t.messages.Texts(), std::vector<std::string>{});

    // A code not found, by Tab or by Enter: said, and the boxes name the
    // security shown again.
    for (const bool byEnter : {false, true}) {
        t.messages.shown.clear();
        if (byEnter) {
            w->Text7->setText("qqq");
            QApplication::sendEvent(w->Text7, &enter);
        } else {
            Leave(w->Text7, "qqq");
        }
        EXPECT_EQ(t.messages.Texts(), std::vector<std::string>{"No File For That Name"}) << byEnter;
        EXPECT_EQ(t.messages.shown[0].title, "Adjust Data");
        EXPECT_EQ(w->Text7->text(), QStringLiteral("ABC   "));
        EXPECT_EQ(w->Text8->text().trimmed(), QStringLiteral("ABC LIMITED"));
        EXPECT_EQ(w->State().DataFile, data + "ABC.WDT");
    }

    // Typed and not left: the date step searches it; one not found stops it.
    w->OptionClick(0);
    auto* b = static_cast<AdjustB*>(Kind());
    ASSERT_NE(b, nullptr);
    b->Text1->setText("1");
    b->Text2->setText("4");
    b->Text4->setText("15/9/93");
    t.messages.shown.clear();
    w->Text7->setText("QQQ");
    // The date step searches the typed code first. Because QQQ is not found, the picker never
    // opens and Command1 stays disabled.
    b->Command3_Click();
    EXPECT_EQ(t.messages.Texts(), std::vector<std::string>{"No File For That Name"});
    EXPECT_EQ(w->Picker(), nullptr);
    EXPECT_FALSE(b->Command1->isEnabled());
}

TEST_F(AdjustWindowsFixture, BonusIssueFromTermsToTheAdjustedFile) {
    w->OptionClick(0);
    auto* b = static_cast<AdjustB*>(Kind());
    ASSERT_NE(b, nullptr);
    // Command1 stays disabled until a record date has been chosen through Command3.
    EXPECT_FALSE(b->Command1->isEnabled());
    Leave(b->Text1, "1");
    // With only one term entered, the result line stays hidden.
    EXPECT_FALSE(b->Result->isVisibleTo(b));
    // The non-numeric text gets a warning, but its leading 4 is still used, which gives the ratio
    // 1: 4.
    Leave(b->Text2, "4 shares");  // warns, and takes 4
    EXPECT_EQ(t.messages.Texts(), std::vector<std::string>{" Data must be numeric "});
    EXPECT_EQ(b->Result->text(), QStringLiteral("Ratio of Bonus Issue is  1: 4"));

    t.messages.shown.clear();
    // "2/10" has no year, so it is refused with the format message and nothing is enabled.
    b->Text4->setText("2/10");
    b->Command3_Click();
    EXPECT_EQ(t.messages.Texts(), std::vector<std::string>{
                                      " Use  /   or  -  to separate day/month/year\n eg.  2/10/93"});
    EXPECT_EQ(t.messages.shown[0].title, "Incorrect Date Format ");
    EXPECT_FALSE(b->Command1->isEnabled());

    // A date after the last record: the last, with the message; the picker
    // writes its date back into the bonus window.
    t.messages.shown.clear();
    b->Text4->setText("02-10-1993");
    b->Command3_Click();
    ASSERT_EQ(t.messages.Texts().size(), 1u);
    // The date 2 October 1993 is after the last record, so the message names it and the last
    // record is chosen. Only the first 34 characters are checked.
    EXPECT_EQ(t.messages.Texts()[0].substr(0, 34), "No close price on file for 2/10/93");
    ASSERT_NE(w->Picker(), nullptr);
    EXPECT_EQ(w->Picker()->Combo1->count(), 21);
    // The picker lists 21 rows and selects the last one, row 20, which is 30/9/93. That date is
    // written back into Text4.
    EXPECT_EQ(w->Picker()->Combo1->currentRow(), 20);
    EXPECT_EQ(b->Text4->text(), QStringLiteral("30/9/93"));
    EXPECT_TRUE(b->Command1->isEnabled());
    EXPECT_FALSE(b->Command3->isEnabled());
    // Rows count back from the last one, so row 15 is five rows before 30/9/93, which gives
    // 25/9/93 in Text4.
    w->Picker()->Combo1->setCurrentRow(15);  // the user picks 25 September
    EXPECT_EQ(b->Text4->text(), QStringLiteral("25/9/93"));

    t.messages.shown.clear();
    b->Command1_Click();
    EXPECT_EQ(t.messages.Texts(), std::vector<std::string>{"Adjustments made to\nABC   "});
    const std::string bytes = t.ReadFile(data + "ABC.WDT");
    // The 1: 4 bonus gives the factor 0.8, which equals 4/(1+4). Record 25's close is scaled from
    // 1.2345 to 0.9876, and record 26 keeps 1.2345.
    EXPECT_EQ(PriceRecordAt(bytes, 25).AdjFactor, 0.8f);
    // The description is padded with spaces to fourteen characters.
    EXPECT_EQ(PriceRecordAt(bytes, 25).AdjDesc, "bi1:4         ");
    EXPECT_EQ(PriceRecordAt(bytes, 25).Close, 0.9876f);
    EXPECT_EQ(PriceRecordAt(bytes, 26).Close, 1.2345f);
    Settle();
    EXPECT_EQ(w->KindWindow(), nullptr);
    EXPECT_EQ(w->Picker(), nullptr);
}

TEST_F(AdjustWindowsFixture, RefusalsOfTheKindWindows) {
    // A dividend at the close gives no factor: refused, nothing written.
    w->OptionClick(4);
    auto* d = static_cast<AdjustD*>(Kind());
    // A dividend of 1.2345, equal to the close, leaves no factor above 0, so Command1 refuses to
    // write anything.
    Leave(d->Text1, "1.2345");
    d->Text4->setText("15/9/93");
    d->Command3_Click();
    const std::string before = t.ReadFile(data + "ABC.WDT");
    d->Command1_Click();
    EXPECT_EQ(t.messages.Texts().back(),
              "These terms give no adjustment factor above 0: nothing has been adjusted");
    EXPECT_EQ(t.ReadFile(data + "ABC.WDT"), before);

    // Cash issue: "OK" with everything but the date: "Data incomplete".
    t.messages.shown.clear();
    w->OptionClick(1);
    Settle();
    auto* c = static_cast<AdjustC*>(Kind());
    Leave(c->Text1, "1");
    Leave(c->Text2, "4");
    Leave(c->Text4, "1.5");
    // The result line shows the cash issue's ratio and price. Command3 then reports "Data
    // incomplete" because Text4 holds the price and no date has been entered.
    EXPECT_EQ(c->Label11->text(), QStringLiteral("Ratio =  1: 4 @  1.5"));
    c->Command3_Click();
    EXPECT_EQ(t.messages.Texts(), std::vector<std::string>{"Data incomplete"});

    // Call: an empty date gives " Date must be entered"; a date before the
    // second record chooses nothing and leaves "Adjust Data" off.
    t.messages.shown.clear();
    w->OptionClick(3);
    Settle();
    auto* cc = static_cast<AdjustCC*>(Kind());
    cc->Text1->setText(".25");
    cc->Command3_Click();
    EXPECT_EQ(t.messages.Texts(), std::vector<std::string>{" Date must be entered"});
    cc->Text4->setText("1/9/93");
    cc->Command3_Click();
    EXPECT_FALSE(cc->Command1->isEnabled());
    // The picker is left empty and Command1 stays disabled.
    EXPECT_EQ(w->Picker()->Combo1->count(), 0);
}

TEST_F(AdjustWindowsFixture, RemovalWindow) {
    w->OptionClick(5);
    auto* r = static_cast<AdjustR*>(w->Removal());
    ASSERT_NE(r, nullptr);
    // ABC.WDT has no adjustment on record, so removal reports this and its window closes, which
    // Removal reflects after Settle.
    r->Command1_Click();
    EXPECT_EQ(t.messages.Texts(), std::vector<std::string>{"File has not previously been adjusted"});
    Settle();
    EXPECT_EQ(w->Removal(), nullptr);
}

// The windows in a child area as the main window holds them: each keeps the
// size it opened at while its content changes.
struct AdjustLayoutOnEachScreen : AdjustWindowsFixture {
    QMdiArea area;
    // Replacing w destroys the Adjust built by the base fixture, so from here the windows open in
    // the 900 by 600 child area.
    AdjustLayoutOnEachScreen() {
        area.resize(900, 600);
        area.show();
        w = std::make_unique<Adjust>(ctx, [this](const std::string& name, QWidget* win) {
            shown.push_back(name);
            area.addSubWindow(win)->show();
        });
        w->setAttribute(Qt::WA_DeleteOnClose, false);
        w->show();
    }
};

// Leaving a box writes the result line: the instruction panel keeps every
// line and the buttons stay where the user aims at them.
TEST_F(AdjustLayoutOnEachScreen, TheResultLineMovesNothing) {
    // Each case gives the option to open, the object names of the instruction label and the result
    // label, the boxes to leave with their text, and the result line expected.
    struct Case {
        int option;
        const char *panel, *result;
        std::vector<std::pair<const char*, const char*>> typed;
        const char* line;
    } cases[] = {
        {0, "Label1", "Label2", {{"Text1", "1"}, {"Text2", "2"}}, "Ratio of Bonus Issue is  1: 2"},
        {2, "Label3", "Label4", {{"Text1", "2"}, {"Text2", "1"}}, "Ratio of Bonus Issue is  2: 1"},
        {1,
         "Label3",
         "Label11",
         {{"Text1", "1"}, {"Text2", "4"}, {"Text4", "1.5"}},
         "Ratio =  1: 4 @  1.5"},
    };
    for (const Case& c : cases) {
        w->OptionClick(c.option);
        AdjustKindWindow* k = Kind();
        ASSERT_NE(k, nullptr) << c.option;
        test::ShowAndSettle(*k);
        auto* panel = k->findChild<QLabel*>(QString::fromLatin1(c.panel));
        auto* result = k->findChild<QLabel*>(QString::fromLatin1(c.result));
        ASSERT_TRUE(panel && result) << c.option;
        // The geometry is taken before typing, so the checks at 799 to 804 show that writing the
        // result line moved neither the buttons nor the panel.
        const QRect buttons[] = {k->Command3->geometry(), k->Command2->geometry(),
                                 k->Command1->geometry()};
        const QRect panelBox = panel->geometry();

        for (const auto& [box, text] : c.typed)
            Leave(k->findChild<QLineEdit*>(QString::fromLatin1(box)), QString::fromLatin1(text));
        Settle();
        EXPECT_EQ(result->text(), QString::fromLatin1(c.line));
        EXPECT_TRUE(result->isVisible()) << c.option;
        EXPECT_EQ(k->Command3->geometry(), buttons[0]) << c.option;
        EXPECT_EQ(k->Command2->geometry(), buttons[1]) << c.option;
        EXPECT_EQ(k->Command1->geometry(), buttons[2]) << c.option;
        EXPECT_EQ(panel->geometry(), panelBox) << c.option;
        // The panel must still be tall enough for its whole text, and the result line must lie
        // inside the window and be wide enough for its text.
        EXPECT_GE(panel->height(), panel->sizeHint().height()) << c.option;
        EXPECT_TRUE(k->rect().contains(result->geometry())) << c.option;
        EXPECT_GE(result->width(), result->fontMetrics().horizontalAdvance(result->text()))
            << c.option;
        Settle();
    }
}

}  // namespace
}  // namespace vorn
