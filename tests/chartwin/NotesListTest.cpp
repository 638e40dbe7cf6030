// The notes list's work: the notes read from the security's notes file, the
// notes kept written back as they were read (trimmed), Remove All, and the
// chart drawn again after each button.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chartwin/NotesList.h"
#include "support/FakeChartWindow.h"
#include "support/TestContext.h"

namespace vorn {
namespace {

class NotesListTest : public ::testing::Test {
protected:
    test::TestContext tc;
    Context& ctx = tc.ctx;

    void SetUp() override {
        tc.UseDefaultFolders();
        ctx.data.NameRec.Code = "BHP   ";
    }
    std::string Path() const { return ctx.shell.ChtMiscFolder + "BHP.txt"; }
    // The texts of the list's items.
    static std::vector<std::string> Texts(const NotesList& notes) {
        std::vector<std::string> texts;
        for (const NoteRow& row : notes.Rows()) texts.push_back(row.text);
        return texts;
    }
};

TEST_F(NotesListTest, SaveWritesTheKeptNotesAsTheyWereRead) {
    tc.WriteFile(Path(),
                 "T,8.25,20240110,4.00,First,27\r\n"
                 "   \r\n"
                 "  T,8.25,20240111,.50,  Second  ,27\r\n"
                 "T,10,202401,12.00,Third note,16711680  \r\n");
    NotesList notes(ctx);
    EXPECT_EQ(notes.Path(), Path());
    notes.Load();
    EXPECT_EQ(Texts(notes), (std::vector<std::string>{"First", "  Second  ", "Third note"}));

    notes.Save({0, 2});  // the second taken off the list
    EXPECT_EQ(tc.ReadFile(Path()),
              "T,8.25,20240110,4.00,First,27\r\n"
              "T,10,202401,12.00,Third note,16711680\r\n");
    // Saved with every note kept, a line differs only by its blanks.
    notes.Load();
    notes.Save({0, 1});
    EXPECT_EQ(tc.ReadFile(Path()),
              "T,8.25,20240110,4.00,First,27\r\n"
              "T,10,202401,12.00,Third note,16711680\r\n");
}

TEST_F(NotesListTest, EachItemKeepsItsOwnNote) {
    // Two notes of one text on different bars, a line that is not a note and
    // more notes than the list once held.
    std::string file =
        "T,8.25,20240110,4.00,Same,27\r\nT,8.25,20240220,5.00,Same,255\r\nodd line\r\n";
    for (int i = 0; i < 120; ++i) file += "T,8.25,20240301," + std::to_string(i) + ".00,n,27\r\n";
    tc.WriteFile(Path(), file);
    NotesList notes(ctx);
    notes.Load();
    ASSERT_EQ(notes.Rows().size(), 123u);
    EXPECT_TRUE(notes.Rows()[2].whole);

    notes.Save({1, 2, 122});
    EXPECT_EQ(tc.ReadFile(Path()),
              "T,8.25,20240220,5.00,Same,255\r\nodd line\r\nT,8.25,20240301,119.00,n,27\r\n");
}

TEST_F(NotesListTest, EmptyingAndTheChartDrawnAgain) {
    test::FakeChartWindow window(ctx);
    tc.WriteFile(Path(), "T,8.25,20240110,4.00,First,27\r\n");
    NotesList notes(ctx);
    notes.Load();
    notes.Save({});  // every item taken off
    EXPECT_TRUE(tc.Exists(Path()));
    EXPECT_EQ(tc.ReadFile(Path()), "");
    notes.Closed();
    EXPECT_EQ(window.calls, std::vector<std::string>{"redraw"});
    EXPECT_EQ(ctx.shell.ActiveFormName, "Chts");

    // No notes read: Save writes nothing; Remove All empties the file.
    tc.WriteFile(Path(), "  \r\n");
    notes.Load();
    EXPECT_TRUE(notes.Rows().empty());
    EXPECT_EQ(notes.NoNotesText(), "THERE IS NO TEXT FOR BHP");
    notes.Save({});
    EXPECT_EQ(tc.ReadFile(Path()), "  \r\n");
    notes.RemoveAll();
    EXPECT_EQ(tc.ReadFile(Path()), "");

    // A code that cannot be a file name names no file.
    ctx.data.NameRec.Code = "..\\X ";
    NotesList unsafe(ctx);
    EXPECT_EQ(unsafe.Path(), "");
    EXPECT_FALSE(unsafe.FileExists());
    unsafe.Load();
    unsafe.RemoveAll();
}

}  // namespace
}  // namespace vorn
