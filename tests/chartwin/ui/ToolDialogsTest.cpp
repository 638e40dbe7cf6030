// The notes list and the save-file dialog, offscreen: items taken off the
// list and the rest saved; the path handed back always names its folder.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "chartwin/ui/SaveVorn.h"
#include "chartwin/ui/TxtData.h"
#include "common/ui/FolderListWidgets.h"
#include "platform/qt/QtConvert.h"
#include "support/FakeChartWindow.h"
#include "support/TestContext.h"

namespace vorn {
namespace {

// Each test gets a fresh TestContext with the default folders. The record code keeps its trailing
// blanks, yet the tests below expect the notes file name "BHP.Txt" and the empty-list text "FOR
// BHP", so the code is trimmed before use.
struct ToolDialogs : ::testing::Test {
    test::TestContext tc;
    Context& ctx = tc.ctx;
    ToolDialogs() {
        tc.UseDefaultFolders();
        ctx.data.NameRec.Code = "BHP   ";
    }
};

TEST_F(ToolDialogs, NotesListSavesTheItemsLeft) {
    test::FakeChartWindow window(ctx);
    // The notes file sits in the misc chart folder and is named after the record code.
    const std::string path = ctx.shell.ChtMiscFolder + "BHP.Txt";
    int shown = 0;
    // The callback runs only when a dialog is made, so counting its calls shows whether a window
    // appeared at all.
    ShowNotesList(ctx, nullptr, [&](QDialog&) { ++shown; });
    EXPECT_EQ(shown, 0);  // no notes file: no window

    tc.WriteFile(path,
                 "T,8.25,20240110,4.00,Same,27\r\nT,8.25,20240111,5.00,Other,27\r\n"
                 "T,8.25,20240112,6.00,Same,255\r\n");
    // Each list item shows the fifth comma field of its line, so the third item reads "Same", like
    // the first.
    ShowNotesList(ctx, nullptr, [&](QDialog& d) {
        ++shown;
        auto& w = dynamic_cast<TxtData&>(d);
        ASSERT_EQ(w.List1->count(), 3);
        EXPECT_EQ(w.List1->item(2)->text(), "Same");
        // After each removal the remaining rows move up, so removing row 0 twice takes off the
        // first two notes and leaves only the third line.
        w.List1->setCurrentRow(0);
        w.List1_DblClick();
        w.List1->setCurrentRow(0);
        w.List1_DblClick();
        // Command1 saves the remaining notes and closes the dialog; the chart window is then asked
        // once to redraw.
        w.Command1->click();
        EXPECT_FALSE(w.isVisible());
    });
    EXPECT_EQ(shown, 1);
    // The note left is the third, not the first of the same text.
    EXPECT_EQ(tc.ReadFile(path), "T,8.25,20240112,6.00,Same,255\r\n");
    EXPECT_EQ(window.calls, std::vector<std::string>{"redraw"});

    // A file holding only a line break gives a single placeholder row, with Command1 and Command3
    // disabled. Command2 closes the dialog without rewriting the file, and the chart window still
    // gets one more call.
    tc.WriteFile(path, "\r\n");
    ShowNotesList(ctx, nullptr, [&](QDialog& d) {
        auto& w = dynamic_cast<TxtData&>(d);
        ASSERT_EQ(w.List1->count(), 1);
        EXPECT_EQ(w.List1->item(0)->text(), "THERE IS NO TEXT FOR BHP");
        EXPECT_FALSE(w.Command1->isEnabled());
        EXPECT_FALSE(w.Command3->isEnabled());
        w.Command2->click();
    });
    EXPECT_EQ(tc.ReadFile(path), "\r\n");
    EXPECT_EQ(window.calls.size(), 2u);
}

TEST_F(ToolDialogs, SaveFileHandsBackTheFolderAndTheName) {
    const std::string folder = ctx.shell.ChtSaveFolder;  // ends in "\"
    tc.WriteFile(folder + "old\\x.cht", "");
    // Every call opens the dialog with the same title, start folder and default name "BHP.cht",
    // checks the title and then runs the given user actions.
    auto show = [&](const std::function<void(SaveVorn&)>& user) {
        return ShowSaveVorn(ctx, nullptr, "Save Chart As ...", folder, "BHP.cht", [&](QDialog& d) {
            auto& w = dynamic_cast<SaveVorn&>(d);
            EXPECT_EQ(w.windowTitle(), "Save Chart As ...");
            user(w);
        });
    };
    // The caller's folder as it was shown: still a whole path.
    EXPECT_EQ(show([](SaveVorn& w) { w.Command1->click(); }), "C:\\vornwin\\chtsave\\BHP.cht");
    // A blank name hands back the folder alone, still ending in a backslash.
    EXPECT_EQ(show([](SaveVorn& w) {
                  w.Text1->setText("  ");
                  w.Command1->click();
              }),
              "C:\\vornwin\\chtsave\\");
    // Moving Dir1 to a subfolder changes the folder that is joined to the name, and the typed name
    // is trimmed of its blanks.
    EXPECT_EQ(show([&](SaveVorn& w) {
                  w.Dir1->SetPath(folder + "old");
                  w.Text1->setText(" a.cht ");
                  w.Command1->click();
              }),
              "C:\\vornwin\\chtsave\\old\\a.cht");
    // Command2 hands back "CANCEL" and ignores whatever name was typed.
    EXPECT_EQ(show([](SaveVorn& w) {
                  w.Text1->setText("typed.cht");
                  w.Command2->click();
              }),
              "CANCEL");
}

// Only "*.cht" files are listed, whatever the case of their extension. "anz.CHT" comes before
// "BHP.cht", so the order ignores case, and notes.txt is left out.
TEST_F(ToolDialogs, OpenFileListsTheFolderFilesAndHandsBackAProgramPath) {
    const std::string folder = ctx.shell.ChtSaveFolder;
    tc.WriteFile(folder + "BHP.cht", "");
    tc.WriteFile(folder + "anz.CHT", "");
    tc.WriteFile(folder + "notes.txt", "");
    auto show = [&](const std::function<void(OpenVorn&)>& user) {
        return ShowOpenVorn(ctx, nullptr, "Display Saved Chart", folder, "*.cht", [&](QDialog& d) {
            auto& w = dynamic_cast<OpenVorn&>(d);
            EXPECT_EQ(w.windowTitle(), "Display Saved Chart");
            user(w);
        });
    };
    EXPECT_EQ(show([](OpenVorn& w) {
                  ASSERT_EQ(w.File1->count(), 2);
                  EXPECT_EQ(w.File1->item(0)->text(), "anz.CHT");
                  w.File1->setCurrentRow(1);
                  w.Command1->click();
              }),
              "C:\\vornwin\\chtsave\\BHP.cht");
    // No name chosen: the dialog stays; Close hands back nothing.
    EXPECT_EQ(show([](OpenVorn& w) {
                  // With no row selected Command1 does nothing and the answer stays empty; only
                  // Command2 closes the dialog.
                  w.Command1->click();
                  EXPECT_TRUE(w.Answer().empty());
                  w.Command2->click();
              }),
              "");
}

}  // namespace
}  // namespace vorn
