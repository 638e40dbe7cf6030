// The snapshot's price fetch: the request and command files, the answer
// lines shown in the rows of their codes, the day's fetch count and the
// failures of the program and of its answer.
#include <gtest/gtest.h>

#include <filesystem>

#include "details/Snapshot.h"
#include "details/SnapshotFetch.h"
#include "platform/Clock.h"
#include "platform/Errors.h"
#include "support/SnapSheet.h"
#include "support/TestContext.h"

namespace vorn {
namespace {

using test::SnapSheet;

// A fixed day and time make stamps, the counter file and the day change predictable; today can be
// changed to move the day on.
class FixedClock : public IClock {
public:
    std::string TodayYmd() const override { return today; }
    std::string TimeHms() const override { return time; }
    std::string today = "20040314", time = "143000";
};

TEST(SnapshotAnswer, LinesGiveTheShownValues) {
    struct Case {
        const char* line;
        const char* latest;
        const char* previous;
        const char* move;
        bool down;
        const char* bid;
        const char* ask;
        const char* volume;
    };
    // A stock's prices are read as thousandths (1235 gives 1.235) and an index's as tenths (34567
    // gives 3456.7). The move is latest less previous, and moveDown is set when it is negative.
    // The index line, with volume 0 and bid and ask of 99, shows none of them.
    const Case cases[] = {
        {"bhp,S,143000,,,,1235,5000,1200,1230,1240", "1.235", "1.2", "0.035", false, "1.23", "1.24",
         "5000"},
        {"BHP,S,143000,,,,1200,5000,1235", "1.2", "1.235", "-0.035", true, "", "", "5000"},
        {"XJO,I,1430,,,,34567,0,34500,99,99", "3456.7", "3450", "6.7", false, "", "", ""},
        // A previous close of 0 shows neither it nor a move; an unchanged
        // price shows no move.
        {"NAB,S,,,,,2500,10,0", "2.5", "", "", false, "", "", "10"},
        {"NAB,S,,,,,2500,10,2500", "2.5", "2.5", "", false, "", "", "10"},
        // A type other than exactly S or I fills no prices.
        {"NAB,s,143000,,,,2500,10,2400", "", "", "", false, "", "", ""},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.line);
        const SnapAnswer a = ReadSnapAnswerLine(k.line);
        EXPECT_EQ(a.latest, k.latest);
        EXPECT_EQ(a.previous, k.previous);
        EXPECT_EQ(a.move, k.move);
        EXPECT_EQ(a.moveDown, k.down);
        EXPECT_EQ(a.bid, k.bid);
        EXPECT_EQ(a.ask, k.ask);
        EXPECT_EQ(a.volume, k.volume);
    }
    // The code is upper-cased, and the trade time is read even when the type fills no prices.
    EXPECT_EQ(ReadSnapAnswerLine("bhp,S").code, "BHP");
    EXPECT_EQ(ReadSnapAnswerLine("NAB,s,143000").lastTrade, "2:30 PM");

    // A six-digit hhmmss becomes a 12-hour time with AM or PM: hour 00 shows as 12 AM and hour 12
    // as 12 PM. Any other length gives "0:0".
    const std::pair<const char*, const char*> times[] = {
        {"143000", "2:30 PM"}, {"000500", "12:05 AM"}, {"120000", "12:00 PM"},
        {"93000", "0:0"},      {"1430000", "0:0"},     {"", "0:0"}};
    for (const auto& [field, shown] : times) EXPECT_EQ(SnapTradeTime(field), shown) << field;

    // 25 fields are read; 26 are one too many.
    EXPECT_NO_THROW(ReadSnapAnswerLine("A,S" + std::string(23, ',')));
    try {
        ReadSnapAnswerLine("A,S" + std::string(24, ','));
        ADD_FAILURE() << "26 fields read";
    } catch (const VbError& e) {
        EXPECT_EQ(e.number(), 9);
    }
}

TEST(SnapshotAnswer, EachLineFillsTheFirstRowOfItsCode) {
    // The row "nab" takes NAB's line, so codes are matched after upper-casing. XXX has no row and
    // is skipped. BHP's two lines both go to row 0, the second overwriting the first: 1100 against
    // 1200 gives -0.1 in the down colour. Row 2, the repeated BHP, is left empty.
    SnapSheet s({{"BHP", "S"}, {"nab", "S"}, {"BHP", "S"}, {"", ""}});
    // Row 1 starts with a stale move and the down colour, to show that NAB's unchanged price of
    // 2000 clears both.
    s.cells[1][snapcol::Move - 1] = "old";
    s.colours[1] = kSnapMoveDownColour;
    const std::string problem = ApplySnapAnswer(
        "XXX,S,143000,,,,1000\r\nBHP,S,143000,,,,1000,1,900\r\nBHP,S,150000,,,,1100,7,1200\r\n"
        "NAB,S,101500,,,,2000,3,2000\r\n",
        s);
    EXPECT_EQ(problem, "");
    // The last line of a code wins, in the first row holding it.
    EXPECT_EQ(s.cells[0][snapcol::LastTrade - 1], "3:00 PM");
    EXPECT_EQ(s.cells[0][snapcol::Move - 1], "-0.1");
    EXPECT_EQ(s.colours[0], kSnapMoveDownColour);
    EXPECT_EQ(s.cells[2][snapcol::Latest - 1], "");
    // An unchanged price empties the move and turns it black again.
    EXPECT_EQ(s.cells[1][snapcol::Latest - 1], "2");
    EXPECT_EQ(s.cells[1][snapcol::Move - 1], "");
    EXPECT_EQ(s.colours[1], RGB(0, 0, 0));
}

TEST(SnapshotAnswer, ALineOfTooManyFieldsEndsTheReadingWithAMessage) {
    SnapSheet s({{"BHP", "S"}, {"NAB", "S"}});
    // The 26-field line stops the reading. The message names Snap.Lst and quotes that line, while
    // the earlier BHP line has already set row 0 to "1".
    const std::string wide = "NAB,S" + std::string(24, ',');
    const std::string problem = ApplySnapAnswer("BHP,S,143000,,,,1000\r\n" + wide + "\r\n", s);
    EXPECT_EQ(problem.rfind("There is an unexpected error - ", 0), 0u) << problem;
    EXPECT_NE(problem.find("Snap.Lst"), std::string::npos);
    EXPECT_NE(problem.find(wide), std::string::npos);
    EXPECT_EQ(s.cells[0][snapcol::Latest - 1], "1");  // the rows before it keep their values
}

struct SnapshotFetchTest : ::testing::Test {
    test::TestContext t;
    Context& ctx = t.ctx;
    FixedClock clock;
    SnapFetch fetch;
    // Row 0's lower-case code and type are still requested, upper-cased; NAB has no type and is
    // left out of the request.
    SnapSheet sheet{{{"bhp", "s"}, {"XJO", "I"}, {"NAB", ""}}};
    std::string answer = "BHP,S,143000,,,,1235,5000,1200\r\nXJO,I,143000,,,,34567,0,34500\r\n";
    bool oldAnswerSeen = false;

    SnapshotFetchTest() {
        t.UseDefaultFolders();
        ctx.shell.DownloadSystemFolder = "C:\\derbo\\";
        t.WriteFile("C:\\derbo\\VRNcomm.exe", "");
        // A stale answer file. oldAnswerSeen shows whether it still existed when the program ran,
        // and the fetch must have removed it by then.
        t.WriteFile("C:\\derbo\\Snap.Lst", "BHP,S,1,,,,9999\r\n");  // an old answer
        fetch.counter = {clock.today, 0};
        // onRun stands in for the download program: it records whether an old answer was present,
        // then writes the answer unless the answer is empty.
        t.processes.onRun = [this](const test::RunCall&) {
            oldAnswerSeen = t.Exists("C:\\derbo\\Snap.Lst");
            if (!answer.empty()) t.WriteFile("C:\\derbo\\Snap.Lst", answer);
        };
    }
};

TEST_F(SnapshotFetchTest, AFetchWritesTheRequestRunsTheProgramAndCountsTheAnswer) {
    ASSERT_TRUE(FetchSnapshotPrices(ctx, sheet, clock, fetch));
    // The request lists each row that has both a code and a type. The program runs without
    // arguments in the download system folder.
    EXPECT_EQ(t.ReadFile("C:\\derbo\\Snap.Snd"), "BHP,S\r\nXJO,I\r\n");
    EXPECT_EQ(t.ReadFile("C:\\derbo\\Comm.Stt"), "@\r\nASX\r\n");
    ASSERT_EQ(t.processes.calls.size(), 1u);
    EXPECT_EQ(t.processes.calls[0].program.filename(), "VRNcomm.exe");
    EXPECT_TRUE(t.processes.calls[0].args.empty());
    EXPECT_EQ(std::filesystem::canonical(t.processes.calls[0].folder),
              std::filesystem::canonical(t.Host("C:\\derbo")));
    EXPECT_FALSE(oldAnswerSeen);

    EXPECT_EQ(sheet.cells[0][snapcol::Latest - 1], "1.235");
    EXPECT_EQ(sheet.cells[1][snapcol::Latest - 1], "3456.7");
    // The counter file holds the day as d/m/yy and the day's fetch count, which the caption
    // repeats.
    EXPECT_EQ(t.ReadFile("C:\\derbo\\Snap.Lct"), "14/3/04, 1\r\n");
    EXPECT_EQ(fetch.fetchStamp, "14-Mar-04 at 2:30 PM");
    EXPECT_EQ(fetch.caption, "Current Equity Snapshot       Times accessed today = 1");

    // The window opened again today reads the count back.
    EXPECT_EQ(ReadSnapCounter(ctx.fs(), ctx.shell.DownloadSystemFolder, clock).count, 1);
    // On a different day the stored count reads back as 0.
    clock.today = "20040315";
    EXPECT_EQ(ReadSnapCounter(ctx.fs(), ctx.shell.DownloadSystemFolder, clock).count, 0);
    EXPECT_EQ(SnapOpeningCaption(0),
              "Current Equity Snapshot                  Times accessed today = 0");
}

TEST_F(SnapshotFetchTest, AFetchAfterMidnightCountsFromOne) {
    // The counter is from an earlier day, so the first fetch today counts 1 and the second counts
    // 2.
    fetch.counter = {"20040313", 7};
    ASSERT_TRUE(FetchSnapshotPrices(ctx, sheet, clock, fetch));
    EXPECT_EQ(fetch.counter.count, 1);
    EXPECT_EQ(t.ReadFile("C:\\derbo\\Snap.Lct"), "14/3/04, 1\r\n");
    ASSERT_TRUE(FetchSnapshotPrices(ctx, sheet, clock, fetch));
    EXPECT_EQ(t.ReadFile("C:\\derbo\\Snap.Lct"), "14/3/04, 2\r\n");
}

TEST_F(SnapshotFetchTest, NoAnswerChangesNothingButTheStamp) {
    // With no answer file the fetch fails and the sheet and count are untouched. No counter file
    // is written and the caption stays empty, but the fetch stamp is still set.
    answer.clear();
    sheet.cells[0][snapcol::Latest - 1] = "typed";
    EXPECT_FALSE(FetchSnapshotPrices(ctx, sheet, clock, fetch));
    EXPECT_EQ(sheet.cells[0][snapcol::Latest - 1], "typed");
    EXPECT_FALSE(t.Exists("C:\\derbo\\Snap.Lct"));
    EXPECT_EQ(fetch.caption, "");
    EXPECT_EQ(fetch.counter.count, 0);
    EXPECT_EQ(fetch.fetchStamp, "14-Mar-04 at 2:30 PM");
}

TEST_F(SnapshotFetchTest, AMissingProgramIsNamedAndTheSheetKeepsItsValues) {
    // Without the program nothing runs, and the single message names it.
    std::filesystem::remove(t.Host("C:\\derbo\\VRNcomm.exe"));
    sheet.cells[0][snapcol::Latest - 1] = "1.5";
    EXPECT_FALSE(FetchSnapshotPrices(ctx, sheet, clock, fetch));
    EXPECT_TRUE(t.processes.calls.empty());
    ASSERT_EQ(t.messages.shown.size(), 1u);
    EXPECT_NE(t.messages.shown[0].text.find("VRNcomm.exe"), std::string::npos);
    EXPECT_EQ(sheet.cells[0][snapcol::Latest - 1], "1.5");
}

TEST_F(SnapshotFetchTest, RowsWithoutCodeAndTypeStartNoProgram) {
    // Neither row has both a code and a type, so a single message is shown, the request file is
    // left empty and no program starts.
    SnapSheet onlyCode({{"BHP", ""}, {"", "S"}});
    EXPECT_FALSE(FetchSnapshotPrices(ctx, onlyCode, clock, fetch));
    EXPECT_EQ(t.messages.Texts(), std::vector<std::string>{"Cannot proceed - no stocks listed"});
    EXPECT_EQ(t.messages.shown[0].title, "Current Snapshot");
    EXPECT_TRUE(t.processes.calls.empty());
    EXPECT_EQ(t.ReadFile("C:\\derbo\\Snap.Snd"), "");
}

TEST_F(SnapshotFetchTest, ABadAnswerLineIsReportedAndTheFetchStillCounts) {
    // The bad line brings an "Error" message, yet the fetch still succeeds and counts, and the
    // earlier BHP line is applied.
    answer = "BHP,S,143000,,,,1235\r\nNAB,S" + std::string(24, ',') + "\r\n";
    ASSERT_TRUE(FetchSnapshotPrices(ctx, sheet, clock, fetch));
    ASSERT_EQ(t.messages.shown.size(), 1u);
    EXPECT_EQ(t.messages.shown[0].title, "Error");
    EXPECT_EQ(sheet.cells[0][snapcol::Latest - 1], "1.235");
    EXPECT_EQ(fetch.counter.count, 1);
}

}  // namespace
}  // namespace vorn
