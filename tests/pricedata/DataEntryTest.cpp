// Keyboard data entry: record types, the entry keys, the date check and Save.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "datafiles/Records.h"
#include "platform/Messages.h"
#include "pricedata/DataEntry.h"
#include "support/RecordBytes.h"
#include "support/TestContext.h"

namespace vorn {
namespace {

using C = EntryControl;
using test::PriceRecordAt;

// Builds one 50-byte day record for the test price files; the volume is always 100 and the close
// is passed twice.
std::string Day(const std::string& date, float high, float low, float close) {
    return test::PriceDay(date, close, high, low, close, 100);
}

// Fixture: w is one KeyboardEntry over the test context, and the test folders are the defaults.
// Names writes Names.dat, Prices writes a code's .WDT file, and File reads that file back.
struct DataEntryTest : ::testing::Test {
    test::TestContext t;
    Context& ctx = t.ctx;
    KeyboardEntry w{ctx};
    const std::string data = "C:\\vornwin\\data\\";

    DataEntryTest() { t.UseDefaultFolders(); }
    // Each name is "Name of " followed by the code, which the code-search test checks against
    // KeyboardEntry::Name.
    void Names(const std::vector<std::pair<std::string, int>>& list) {
        std::string bytes;
        for (const auto& [code, type] : list)
            bytes += test::NameRecordBytes(code, type, "Name of " + code);
        t.WriteFile(data + "Names.dat", bytes);
    }
    void Prices(const std::string& code, const std::string& bytes) {
        t.WriteFile(data + code + ".WDT", bytes);
    }
    std::string File(const std::string& code) { return t.ReadFile(data + code + ".WDT"); }
    // Box is indexed by the EntryControl value. The Box assignments below show the order Date 0,
    // Open 1, High 2, Low 3, Close 4, Volume 5; for example, a High of 1.75 is the third entry.
    void Type(C box, const std::string& text) { w.Box[static_cast<int>(box)] = text; }
    const std::string& BoxText(C box) { return w.Box[static_cast<int>(box)]; }
    std::string LastMessage() { return t.messages.shown.back().text; }
    std::string LastTitle() { return t.messages.shown.back().title; }
};

// For each record type, this checks which of the six boxes are enabled, the three captions, the
// focus after Reset, and whether Save refuses when every data box holds "0".
TEST_F(DataEntryTest, RecordTypesSetBoxesCaptionsFirstBoxAndTheSaveCheck) {
    struct Case {
        int type;
        std::array<bool, 6> enabled;
        const char *high, *low, *close;
        C first;
        const char* refusal;  // Save with every data box "0"; "" when it writes
    };
    // Type 3 renames the captions to Rises, Falls and Cum.Total and disables Open. Types 1 and 2
    // enable only Date and Close, plus Volume for type 1. Type 7 leaves Reset on the date box and
    // writes zeros.
    const Case cases[] = {
        {1,
         {1, 0, 0, 0, 1, 1},
         "High",
         "Low",
         "Close",
         C::Close,
         " Close should not be 0\nUse previous close "},
        {2,
         {1, 0, 0, 0, 1, 0},
         "High",
         "Low",
         "Close",
         C::Close,
         " Close should not be 0\nUse previous close "},
        {3,
         {1, 0, 1, 1, 1, 1},
         "Rises",
         "Falls",
         "Cum.Total",
         C::High,
         "Cumulative total must equal\nPrevious total + Rises - Falls"},
        {4,
         {1, 1, 1, 1, 1, 1},
         "High",
         "Low",
         "Close",
         C::Open,
         "Data should not be 0\nUse previous close "},
        {5,
         {1, 1, 1, 1, 1, 1},
         "High",
         "Low",
         "Close",
         C::Open,
         "Data should not be 0\nUse previous close "},
        {7, {1, 1, 1, 1, 1, 1}, "High", "Low", "Close", C::None, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        Names({{"AAA", c.type}});
        // Each case rewrites AAA with one record, so the file starts at 50 bytes and a save that
        // writes makes it 100.
        Prices("AAA", Day("19950407", 10, 5, 40));
        KeyboardEntry e(ctx);
        e.Open();
        EXPECT_EQ(e.BoxEnabled, c.enabled);
        EXPECT_EQ(e.HighCaption, c.high);
        EXPECT_EQ(e.LowCaption, c.low);
        EXPECT_EQ(e.CloseCaption, c.close);
        EXPECT_EQ(e.RecTypeText, "Rec.Tp  " + std::to_string(c.type));
        EXPECT_EQ(e.Focus, C::Date);  // the window opens on the date box
        e.Reset();
        EXPECT_EQ(e.Focus, c.first == C::None ? C::Date : c.first);

        // Day-first 10/4/95 is Monday 10 April, the first weekday after the stored Friday, so only
        // the zero check can refuse.
        e.Box = {"10/4/95", "0", "0", "0", "0", "0"};
        const size_t before = t.messages.shown.size();
        e.Save();
        if (*c.refusal) {
            ASSERT_EQ(t.messages.shown.size(), before + 1);
            EXPECT_EQ(LastMessage(), c.refusal);
            EXPECT_EQ(File("AAA").size(), 50u);  // nothing written
        } else {
            EXPECT_EQ(File("AAA").size(), 100u);
        }
    }
}

// NextEntryDate skips Saturday and Sunday. DateCheck checks only the shape d/m/yy: it turns "-"
// into "/", accepts 31/2/95 as typed, and refuses two parts, dots and an empty box.
TEST_F(DataEntryTest, NextDateAndDateCheck) {
    EXPECT_EQ(NextEntryDate("19950407"), "19950410");  // Friday: Monday
    EXPECT_EQ(NextEntryDate("19950408"), "19950410");  // Saturday: Monday
    EXPECT_EQ(NextEntryDate("19950405"), "19950406");  // Wednesday: Thursday

    Names({{"AAA", 4}});
    w.Open();
    struct Case {
        const char* typed;
        const char* after;
        const char* message;  // "" when accepted
    };
    for (const Case& c :
         {Case{"9-4-95", "9/4/95", ""}, Case{"31/2/95", "31/2/95", ""},
          Case{"9/4", "9/4", " Use  /   or  -  to separate day/month/year\n eg.  2/10/93"},
          Case{"9.4.95", "9.4.95", " Use  /   or  -  to separate day/month/year\n eg.  2/10/93"},
          Case{"", "", " Date must be entered"}}) {
        SCOPED_TRACE(c.typed);
        Type(C::Date, c.typed);
        // Focus is cleared first so each case shows whether DateCheck moved it to Open or left it
        // untouched.
        w.Focus = C::None;
        const size_t before = t.messages.shown.size();
        w.DateCheck();
        EXPECT_EQ(BoxText(C::Date), c.after);
        if (*c.message) {
            EXPECT_EQ(LastMessage(), c.message);
            EXPECT_EQ(LastTitle(), "Incorrect Date Format ");
            EXPECT_EQ(w.Focus, C::None);
        } else {
            EXPECT_EQ(t.messages.shown.size(), before);
            EXPECT_EQ(w.Focus, C::Open);
        }
    }
}

// SHR is type 4; Enter in the empty Open box copies the previous close, 1.25, into Open, High, Low
// and Close, then moves to Volume.
TEST_F(DataEntryTest, EnterKeysFillFromThePreviousCloseAndCheckTheTotal) {
    Names({{"SHR", 4}, {"XAD", 3}});
    Prices("SHR", Day("19950407", 1.5f, 1.0f, 1.25f));
    Prices("XAD", Day("19950407", 120, 80, 500));
    w.Open();
    w.EntryKey(C::Open);
    for (C c : {C::Open, C::High, C::Low, C::Close}) EXPECT_EQ(BoxText(c), "1.25");
    EXPECT_EQ(w.Focus, C::Volume);

    // XAD is type 3, and its previous total is the last record's close, 500.
    w.StepDown();
    ASSERT_EQ(w.Code, "XAD   ");
    EXPECT_EQ(w.PrevTotal, 500);
    EXPECT_EQ(BoxText(C::High), "1.25");  // the arrows leave the boxes as they are
    Type(C::High, "");
    w.EntryKey(C::High);  // empty rises become 0
    EXPECT_EQ(BoxText(C::High), "0");
    // Rises 300 and Falls 120 give a total of 500 + 300 - 120 = 680, which is filled into the
    // Close box.
    Type(C::High, "300");
    w.EntryKey(C::High);
    Type(C::Low, "120");
    w.EntryKey(C::Low);
    EXPECT_EQ(BoxText(C::Close), "680");
    EXPECT_EQ(w.Focus, C::Volume);

    // A typed total of 700 is not 680, so the edit beeps once, shows a message and leaves the
    // focus where it was.
    Type(C::Close, "700");
    w.Focus = C::None;
    w.EntryKey(C::Close);
    EXPECT_EQ(t.messages.beeps, 1);
    EXPECT_EQ(LastMessage(), "Cumulative total must equal\nPrevious total + Rises - Falls");
    EXPECT_EQ(LastTitle(), "Advance/Decline Edit");
    EXPECT_EQ(w.Focus, C::None);

    // Day after day for the series: the next total counts from the last saved.
    w.SetAdvanceAfterSave(false);
    EXPECT_TRUE(w.AutoDateAdvance);
    // 10/4/95 is the next entry date after the last stored Friday, 7/4/95.
    EXPECT_EQ(BoxText(C::Date), "10/4/95");
    Type(C::Close, "680");
    w.Save();
    // The saved total, 680, becomes PrevTotal, so the next day's rises and falls count from it.
    EXPECT_EQ(PriceRecordAt(File("XAD"), 2).Close, 680.0f);
    EXPECT_EQ(w.PrevTotal, 680);
    EXPECT_EQ(BoxText(C::Date), "11/4/95");
    EXPECT_EQ(w.Code, "XAD   ");
    EXPECT_EQ(w.Focus, C::High);
}

// Save appends a record after the last one. Day-first 10/4/95 is stored as 19950410 at byte 50,
// the factor bytes 78 to 81 are zero, and bytes 82 to 99 are blank.
TEST_F(DataEntryTest, SaveAppendsTheDayAfterTheLastRecord) {
    Names({{"AAA", 4}, {"BBB", 1}});
    Prices("AAA", Day("19950407", 2, 1, 1.5f));
    Prices("BBB", Day("19950407", 0, 0, 3));
    w.Open();
    w.Box = {"10/4/95", "1.5", "1.75", "1.25", "1.5", "1234.5"};
    w.Save();
    const std::string bytes = File("AAA");
    ASSERT_EQ(bytes.size(), 100u);
    EXPECT_EQ(bytes.substr(50, 8), "19950410");
    EXPECT_EQ(bytes.substr(78, 4), std::string(4, '\0'));   // factor 0
    EXPECT_EQ(bytes.substr(82, 18), std::string(18, ' '));  // description and spare blank
    // A volume of 1234.5 is stored as 1234, and later 1235.5 as 1236: halves go to the even
    // number.
    EXPECT_EQ(PriceRecordAt(bytes, 2).Volume, 1234);
    EXPECT_EQ(PriceRecordAt(bytes, 2).High, 1.75f);
    // Advanced to the next security, the date kept, the boxes emptied.
    EXPECT_EQ(w.Code, "BBB   ");
    EXPECT_EQ(w.Focus, C::Code);
    EXPECT_TRUE(w.SelectCode);
    EXPECT_EQ(BoxText(C::Date), "10/4/95");
    EXPECT_EQ(BoxText(C::Volume), "");

    // Type 1: a close of 0 is refused; disabled boxes store 0.
    Type(C::Close, "0");
    w.Save();
    EXPECT_EQ(LastMessage(), " Close should not be 0\nUse previous close ");
    EXPECT_EQ(LastTitle(), "Data Entry");
    // BBB is type 1, so the typed open, high and low of 9 are stored as 0; only the close, 3.5,
    // and the volume are kept.
    w.Box = {"10/4/95", "9", "9", "9", "3.5", "1235.5"};
    w.Save();
    const PriceRecord r = PriceRecordAt(File("BBB"), 2);
    EXPECT_EQ(r.Open + r.High + r.Low, 0.0f);
    EXPECT_EQ(r.Close, 3.5f);
    EXPECT_EQ(r.Volume, 1236);

    // A day that is not a date, or not after the last one, writes nothing.
    ASSERT_EQ(w.Code, "AAA   ");  // advanced past the last security to the first
    // The cases are: 31/2/95 is not a calendar date, 10/4/95 is already stored, 1/1/95 is earlier,
    // and 10/4 has no year. Each leaves the file at 100 bytes and sends the focus back to the date
    // box.
    for (const char* date : {"31/2/95", "10/4/95", "1/1/95", "10/4"}) {
        SCOPED_TRACE(date);
        w.Box = {date, "1", "1", "1", "1", "1"};
        w.Save();
        EXPECT_EQ(File("AAA").size(), 100u);
        EXPECT_EQ(w.Focus, C::Date);
    }
}

// A price file already holding 32767 records is refused: a message is shown and not one byte of
// the file changes.
TEST_F(DataEntryTest, AFullPriceFileIsRefusedUnchanged) {
    Names({{"AAA", 4}});
    std::string bytes;
    for (int i = 0; i < 32767; ++i) bytes += Day("19950407", 1, 1, 1);
    Prices("AAA", bytes);
    w.Open();
    w.Box = {"10/4/95", "1", "1", "1", "1", "1"};
    w.Save();
    EXPECT_EQ(LastMessage(), "There is a problem with the data entered ");
    EXPECT_EQ(LastTitle(), "Data Entry");
    EXPECT_EQ(File("AAA"), bytes);
}

// Codes are padded to six characters. StepUp from the first security wraps to the last, and
// StepDown from the last wraps to the first.
TEST_F(DataEntryTest, ArrowsWrapAndCodesAreFoundPaddedInUpperCase) {
    Names({{"ABC", 4}, {"DEF", 4}, {"GHI", 4}});
    for (const char* c : {"ABC", "DEF", "GHI"}) Prices(c, Day("19950407", 1, 1, 1));
    w.Open();
    w.StepUp();
    EXPECT_EQ(w.Code, "GHI   ");
    w.StepDown();
    EXPECT_EQ(w.Code, "ABC   ");

    // Leading blanks are dropped and the code is upper-cased before the search, so " def" finds
    // record 2.
    w.Code = " def";
    w.CodeSearch();
    EXPECT_EQ(w.EntryRecNo, 2);
    EXPECT_EQ(w.Name.substr(0, 11), "Name of DEF");

    w.Code = "xyz";
    w.CodeSearch();
    EXPECT_EQ(LastMessage(), "XYZ File not found");
    // An unknown code leaves EntryRecNo one past the three name records.
    EXPECT_EQ(w.EntryRecNo, 4);
    // No security is shown: Save names the previous price file.
    w.Box = {"10/4/95", "1", "1", "1", "1", "1"};
    w.Save();
    EXPECT_EQ(LastMessage(),
              "There is a problem with C:\\vornwin\\data\\DEF.WDT Cannot find or open");
    EXPECT_EQ(File("DEF").size(), 50u);
    // From that position past the end, StepDown wraps to the first code and StepUp goes to the
    // last.
    w.StepDown();
    EXPECT_EQ(w.Code, "ABC   ");
    w.Code = "xyz";
    w.CodeSearch();
    w.StepUp();
    EXPECT_EQ(w.Code, "GHI   ");
}

// Opening with no Names.dat only reports that there are no records; it does not create the file.
TEST_F(DataEntryTest, ViewingCreatesNoFile) {
    w.Open();
    EXPECT_EQ(LastMessage(), "No Records in Name File");
    EXPECT_FALSE(t.Exists(data + "Names.dat"));

    Names({{"NEW", 4}});
    KeyboardEntry e(ctx);
    // NEW has no .WDT file, so Open reports it and creates nothing. The first Save then creates
    // the file, storing 3/1/25 as 20250103.
    e.Open();
    EXPECT_EQ(LastMessage(), "No previous data for NEW   ");
    EXPECT_FALSE(t.Exists(data + "NEW.WDT"));
    e.Box = {"3/1/25", "1", "2", "0.5", "1.5", "10"};
    e.Save();
    EXPECT_EQ(File("NEW").substr(0, 8), "20250103");
}

}  // namespace
}  // namespace vorn
