// The top movers: which codes a pass examines, the move of the last two
// records, the counts and the order of the listed moves, and the grid's
// texts they give.
#include <gtest/gtest.h>

#include <filesystem>

#include "datafiles/NameFile.h"
#include "datafiles/PriceFile.h"
#include "scans/TopMovers.h"
#include "support/TestContext.h"

namespace vorn {
namespace {

PriceRecord Day(float close, std::int32_t volume = 1000) {
    PriceRecord r;
    r.Date = "20040101";
    r.Open = r.High = r.Low = r.Close = close;
    r.Volume = volume;
    return r;
}

TEST(TopMovers, FiltersPickCodesByLength) {
    const char* codes[] = {"ABC", "ABCD", "ABCDEF", "A"};
    const std::pair<StatsFilter, std::vector<bool>> cases[] = {
        {StatsFilter::All, {true, true, true, true}},
        {StatsFilter::FullyPaid, {true, false, false, false}},
        {StatsFilter::NoWarrants, {true, true, false, true}},
        {StatsFilter::WarrantsOnly, {false, false, true, false}},
    };
    for (const auto& [filter, passes] : cases)
        for (size_t i = 0; i < 4; ++i)
            EXPECT_EQ(PassesStatsFilter(filter, codes[i]), passes[i]) << codes[i];
    EXPECT_EQ(StatsFilterOfOption(0), StatsFilter::All);
    EXPECT_EQ(StatsFilterOfOption(1), StatsFilter::FullyPaid);
    EXPECT_EQ(StatsFilterOfOption(2), StatsFilter::NoWarrants);
    EXPECT_EQ(StatsFilterOfOption(3), StatsFilter::WarrantsOnly);
}

TEST(TopMovers, TheMoveOfTheLastTwoRecords) {
    struct Case {
        float previous, latest;
        std::int32_t volume;
        MoveKind kind;
        std::int64_t ticks;  // the fraction in ten-thousandths
    };
    const Case cases[] = {
        {1.00f, 1.0525f, 1000, MoveKind::Rise, 525},
        {1.00f, 0.969f, 1000, MoveKind::Fall, -310},
        {1.005f, 1.005f, 1000, MoveKind::Steady, 0},
        {1.00f, 1.50f, 1, MoveKind::Untraded, 0},    // volume 1 or less: untraded
        {1.00f, 1.50f, -3, MoveKind::Untraded, 0},
        {0.00f, 0.05f, 1000, MoveKind::Rise, 0},     // no division by a close of 0
        {10.00f, 10.0004f, 1000, MoveKind::Rise, 0}, // below half a ten-thousandth
        {2.00f, 1.00f, 2, MoveKind::Fall, -5000},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(::testing::Message() << k.previous << " to " << k.latest);
        const LastMove m = MoveOf(Day(k.previous), Day(k.latest, k.volume));
        EXPECT_EQ(m.kind, k.kind);
        EXPECT_EQ(m.fraction.Ticks(), k.ticks);
    }
}

MoverEntry Mover(const std::string& code, std::int64_t ticks) {
    return {code, "1.00", "1.00", Fixed4::FromTicks(ticks)};
}

TEST(TopMovers, TheSortPutsTheLargestRiseFirstAndTheLargestFallLast) {
    std::vector<MoverEntry> m = {Mover("A", 100), Mover("B", -50), Mover("C", 300),
                                 Mover("D", 100), Mover("E", -400), Mover("F", 20)};
    SortMovers(m);
    std::vector<std::string> order;
    for (const MoverEntry& e : m) order.push_back(e.code);
    // Equal fractions end as the gap sort's exchanges leave them: A, which
    // was exchanged with D and back, before D.
    EXPECT_EQ(order, (std::vector<std::string>{"C", "A", "D", "F", "B", "E"}));
}

TEST(TopMovers, TheTopCountFromTheBox) {
    const std::pair<const char*, int> cases[] = {
        {"", 20}, {"  ", 20}, {"0", 0}, {"7", 7},     {"2.5", 2},    {"3.5", 4},
        {"abc", 0}, {"-5", 0}, {"5000", 1000}, {"12abc", 12}, {"1e999", 1000}};
    for (const auto& [text, count] : cases) EXPECT_EQ(TopCountOf(text), count) << text;
}

TEST(TopMovers, TheGridPutsRisesAndFallsSideBySideWithTheCountsBelow) {
    MoverPass pass;
    for (int i = 0; i < 30; ++i) pass.movers.push_back(Mover("R" + std::to_string(i), 3000 - i));
    for (int i = 0; i < 5; ++i) pass.movers.push_back(Mover("F" + std::to_string(i), -10 - i));
    pass.movers[0].previous = "1.50";
    pass.movers[0].latest = "0.125";
    pass.movers[0].fraction = Fixed4::FromTicks(525);
    pass.movers.back().fraction = Fixed4::FromTicks(-310);
    pass.counts = {30, 5, 4, 39, 2};
    auto names = [](const std::string& code) { return "Name of " + code; };

    const MoverTable t = LayOutMovers(pass, 20, names);
    EXPECT_EQ(t.rows, 26);
    EXPECT_EQ(t.At(1, 1), "R0");
    EXPECT_EQ(t.At(1, 2), "Name of R0");
    EXPECT_EQ(t.At(1, 3), "1.50");
    EXPECT_EQ(t.At(1, 4), "0.125");
    EXPECT_EQ(t.At(1, 5), "5.25 %");
    EXPECT_EQ(t.At(20, 1), "R19");
    // The falls from the last: five rows, the rest of that side empty.
    EXPECT_EQ(t.At(1, 8), "F4");
    EXPECT_EQ(t.At(1, 9), "Name of F4");
    EXPECT_EQ(t.At(1, 12), "-3.10 %");
    EXPECT_EQ(t.At(5, 8), "F0");
    EXPECT_EQ(t.At(6, 8), "");
    EXPECT_EQ(t.At(6, 12), "");
    EXPECT_EQ(t.At(21, 3), "");
    const char* labels[] = {"Rises", "Falls", "Steady", "Traded", "Untraded"};
    const char* counts[] = {"30", "5", "4", "39", "2"};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(t.At(22 + i, 3), labels[i]);
        EXPECT_EQ(t.At(22 + i, 4), counts[i]);
    }

    // No rows a side: the counts from row 2.
    const MoverTable none = LayOutMovers(pass, 0, names);
    EXPECT_EQ(none.rows, 6);
    EXPECT_EQ(none.At(2, 3), "Rises");
    EXPECT_EQ(none.At(6, 4), "2");

    // Three movers: the count a side becomes 3, the grid keeps 26 rows.
    pass.movers.resize(3);
    const MoverTable three = LayOutMovers(pass, 20, names);
    EXPECT_EQ(three.rows, 26);
    EXPECT_EQ(three.topCount, 3);
    EXPECT_EQ(three.At(5, 3), "Rises");
    EXPECT_EQ(three.At(9, 3), "Untraded");
    EXPECT_EQ(three.At(1, 8), "");  // only rises: no falls shown

    // One mover, a fall: shown on its side only.
    pass.movers = {Mover("X", -100)};
    const MoverTable one = LayOutMovers(pass, 20, names);
    EXPECT_EQ(one.At(1, 1), "");
    EXPECT_EQ(one.At(1, 8), "X");
}

struct MoverPassTest : ::testing::Test {
    test::TestContext t;
    Context& ctx = t.ctx;
    test::ScriptedTaskBox bar;
    std::vector<NameRecord> names;

    MoverPassTest() { t.UseDefaultFolders(); }
    void Security(const std::string& code, const std::string& name,
                  const std::vector<PriceRecord>& days, bool file = true) {
        NameRecord n;
        n.Code = PadField(code, 6);
        n.Name = PadField(name, 35);
        n.RecType = code.size() == 6 ? 3 : 4;
        names.push_back(n);
        if (file) RewritePriceFile(ctx.fs(), PriceFilePath(ctx.shell.ChtData, code), days);
    }
    void WriteNames() { RewriteNameFile(ctx.fs(), NameFilePath(ctx.shell.ChtData), names); }
    MarketCounts Counts(StatsFilter f) {
        MoverPass pass;
        EXPECT_TRUE(RunMoverPass(ctx, f, bar, pass));
        return pass.counts;
    }
};

TEST_F(MoverPassTest, CountsAndMoversOfEachFilter) {
    Security("ABC", "ABC LIMITED", {Day(9), Day(1.00f), Day(1.10f)});     // rise
    Security("ABCD", "ABCD LIMITED", {Day(1.00f), Day(0.90f)});           // fall
    Security("ABCDEF", "WARRANT", {Day(1.00f), Day(1.00f)});              // steady
    Security("ONE", "ONE RECORD", {Day(1.00f)});                          // nowhere
    Security("NON", "NO FILE", {}, false);                                // nowhere
    Security("UNT", "UNTRADED", {Day(1.00f), Day(2.00f, 0)});             // untraded
    Security("ZER", "FROM ZERO", {Day(0.00f), Day(0.05f)});               // rise, not listed
    Security("../X", "UNSAFE", {}, false);                                // nowhere
    WriteNames();

    EXPECT_EQ(Counts(StatsFilter::All), (MarketCounts{2, 1, 1, 4, 1}));
    EXPECT_EQ(Counts(StatsFilter::FullyPaid), (MarketCounts{2, 0, 0, 2, 1}));
    EXPECT_EQ(Counts(StatsFilter::NoWarrants), (MarketCounts{2, 1, 0, 3, 1}));
    EXPECT_EQ(Counts(StatsFilter::WarrantsOnly), (MarketCounts{0, 0, 1, 1, 0}));

    MoverPass pass;
    ctx.data.DataFile = "kept";
    ctx.data.NameCount = 77;
    ASSERT_TRUE(RunMoverPass(ctx, StatsFilter::All, bar, pass));
    ASSERT_EQ(pass.movers.size(), 2u);
    EXPECT_EQ(pass.movers[0].code, "ABC");
    EXPECT_EQ(pass.movers[0].latest, "1.10");
    EXPECT_EQ(pass.movers[0].previous, "1.00");
    EXPECT_EQ(pass.movers[1].code, "ABCD");
    EXPECT_EQ(bar.max, 8);
    EXPECT_EQ(bar.labels[1], "SORTING STATISTICS");
    // The pass keeps to its own buffers.
    EXPECT_EQ(ctx.data.DataFile, "kept");
    EXPECT_EQ(ctx.data.NameCount, 77);
    EXPECT_TRUE(t.messages.shown.empty());

    // Names of listed codes: the first record holding the code.
    Security("ABC", "SECOND ABC", {}, false);
    WriteNames();
    EXPECT_EQ(NameFileNames(ctx)("ABC"), "ABC LIMITED");
    EXPECT_EQ(NameFileNames(ctx)("XYZ"), "");
}

TEST_F(MoverPassTest, ANameFileMissingOrUnreadable) {
    MoverPass pass;
    EXPECT_TRUE(RunMoverPass(ctx, StatsFilter::All, bar, pass));
    EXPECT_TRUE(pass.movers.empty());
    ASSERT_EQ(t.messages.shown.size(), 1u);
    EXPECT_EQ(t.messages.shown[0].text, "There is no Name File ");
    EXPECT_EQ(t.messages.shown[0].title, "Statistics");

    // A folder in the name file's place ends the pass with the file message.
    std::filesystem::create_directory(t.Host("C:\\vornwin\\data\\Names.dat"));
    EXPECT_FALSE(RunMoverPass(ctx, StatsFilter::All, bar, pass));
    ASSERT_EQ(t.messages.shown.size(), 2u);
    EXPECT_EQ(t.messages.shown[1].text,
              "There is a file access problem. Check directory paths option.");
    EXPECT_EQ(t.messages.shown[1].title, "Error");
}

TEST_F(MoverPassTest, CancelEndsThePassBetweenSecurities) {
    for (int i = 0; i < 5; ++i)
        Security("A" + std::to_string(i) + "X", "", {Day(1.00f), Day(1.20f)});
    WriteNames();
    t.host.onDoEvents = [this] {
        if (bar.value == 2) ctx.shell.CancelRequested = true;
    };
    MoverPass pass;
    EXPECT_FALSE(RunMoverPass(ctx, StatsFilter::All, bar, pass));
    EXPECT_TRUE(pass.movers.empty());
    EXPECT_EQ(pass.counts, MarketCounts{});
    EXPECT_EQ(bar.value, 2);
}

}  // namespace
}  // namespace vorn
