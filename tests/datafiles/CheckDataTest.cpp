/*
 * Tests the data check. It covers the prompt for the number of no-volume days and CheckData's pass
 * over the price file of each name-file security. That pass lists stopped or empty series in the
 * report window and in list Z, and repairs zero prices in place. The tests also cover
 * RemoveListedSecurities, which erases the listed securities, rewrites the name file and renumbers
 * the chart lists, and the printing of the message list. FakeDataStat stands in for the report
 * window and records every call made to it. Name and price files are built with EncodeRecords.
 * RemovalTest adds a fixed set of names, prices, lists and report lines for the removal tests.
 */
#include "datafiles/CheckData.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "datafiles/ChartLists.h"
#include "datafiles/NameFile.h"
#include "datafiles/PriceFile.h"
#include "platform/Numbers.h"
#include "platform/Text.h"
#include "support/PagePrinter.h"
#include "support/RecordBytes.h"
#include "support/RecordingPicture.h"
#include "support/TestContext.h"

namespace vorn {
namespace {

const std::string kData = "C:\\vornwin\\data\\";

// The report window: its lines and what the procedures did to it.
class FakeDataStat : public IDataStatView {
public:
    void SetStatus(const std::string& t) override { status = t; }
    void SetProgressRange(int mn, int mx) override { min = mn, max = mx; }
    void SetProgress(int v) override { progress.push_back(v); }
    void AddLine(const std::string& l) override { lines.push_back(l); }
    int LineCount() const override { return static_cast<int>(lines.size()); }
    std::string Line(int i) const override { return lines[std::size_t(i)]; }
    void SetTopIndex(int i) override { top.push_back(i); }
    // Any call marks the check ended; the flag passed says whether findings were listed.
    void CheckEnded(bool l) override { ended = true, listed = l; }

    std::vector<std::string> lines;
    std::string status;
    int min = 0, max = 0;
    std::vector<int> progress, top;
    bool ended = false, listed = false;
};

struct Day {
    float close;
    std::int32_t volume = 1000;
    // Open is stored as -1 to mean "same as the close"; the default volume makes every day a
    // traded one.
    float open = -1;  // -1: the close
};

std::vector<PriceRecord> Records(const std::vector<Day>& days) {
    std::vector<PriceRecord> out;
    int n = 0;
    for (const Day& d : days) {
        PriceRecord r;
        ++n;
        // Records 1 to 199 get 20040101 and later ones 20040201, so dates repeat.
        r.Date = "2004" + std::string(n < 200 ? "01" : "02") + "01";  // order does not matter here
        r.Open = d.open < 0 ? d.close : d.open;
        // High, low and close are all equal, so only a change of close counts as price movement.
        r.High = r.Low = r.Close = d.close;
        r.Volume = d.volume;
        out.push_back(r);
    }
    return out;
}

// n trailing days without volume at one close, after a traded day.
std::vector<Day> Stopped(int n, float close = 2.5f) {
    // Stopped(60) gives 62 records: a close of 1.0, then a traded day at the given close, then 60
    // days without volume at that same close.
    std::vector<Day> d{{1.0f}, {close}};
    for (int i = 0; i < n; ++i) d.push_back({close, 0});
    return d;
}

class CheckDataTest : public ::testing::Test {
protected:
    CheckDataTest() { tc.UseDefaultFolders(); }

    void Names(const std::vector<std::pair<std::string, int>>& codes) {
        std::vector<NameRecord> recs;
        for (const auto& [code, type] : codes) {
            NameRecord r;
            r.Code = PadField(code, 6);
            r.RecType = static_cast<std::int16_t>(type);
            recs.push_back(r);
        }
        tc.WriteFile(kData + "Names.dat", EncodeRecords(recs));
    }
    void Prices(const std::string& code, const std::vector<Day>& days) {
        tc.WriteFile(kData + code + ".WDT", EncodeRecords(Records(days)));
    }
    std::vector<ChartListRecord> ListZ() {
        return ReadChartList(tc.ctx.fs(), kData + "SubListZ.Dat");
    }
    // NoVolumeDays is set before every run because CheckData can change it (0 becomes 30).
    FakeDataStat Run(std::int16_t days = 60) {
        FakeDataStat view;
        tc.ctx.data.NoVolumeDays = days;
        CheckData(tc.ctx, view);
        return view;
    }

    test::TestContext tc;
};

TEST_F(CheckDataTest, PromptAnswers) {
    struct Case {
        std::string answer;
        std::optional<std::int16_t> days;
        Caller caller;
    };
    constexpr Caller kAsked = Caller::NoVolumeCheck;
    // A blank answer gives no value and sets CallerCode to None. Any other answer sets
    // NoVolumeCheck. Numbers are limited to the 16-bit range, so 99999 becomes 32767 and -1e9
    // becomes -32768; "abc" gives 0 and 12.5 gives 12.
    const Case cases[] = {
        {"", std::nullopt, Caller::None},
        {"   ", std::nullopt, Caller::None},
        {"60", 60, kAsked},
        {"0", 0, kAsked},
        {"abc", 0, kAsked},
        {"-1", -1, kAsked},
        {"12.5", 12, kAsked},
        {"99999", 32767, kAsked},
        {"-1e9", -32768, kAsked},
    };
    for (const Case& c : cases) {
        tc.messages.Input(c.answer);
        // Reset before each answer so each case's own CallerCode is checked.
        tc.ctx.shell.CallerCode = Caller::RecordTypesCancelled;
        EXPECT_EQ(AskNoVolumeDays(tc.ctx), c.days) << c.answer;
        EXPECT_EQ(tc.ctx.shell.CallerCode, c.caller) << c.answer;
    }
    const auto& box = tc.messages.shown.back();
    EXPECT_TRUE(box.isInput);
    EXPECT_EQ(box.title, "No Volume Days");
    EXPECT_EQ(box.defaultText, "60");
    EXPECT_NE(box.text.find("days.\r\n\r\nSet the minimum"), std::string::npos);
}

TEST_F(CheckDataTest, ListsStoppedAndEmptySecuritiesInFindingOrder) {
    // List Z takes name-file record numbers: XYZ is record 2 and NIL record 4.
    Names({{"AAA", 4}, {"XYZ", 4}, {"ADV", 3}, {"NIL", 4}, {"LIVE", 4}, {"GONE", 4}, {"MOV", 4}});
    Prices("AAA", {{1}, {2}});
    Prices("XYZ", Stopped(60));
    Prices("ADV", Stopped(90));         // advance/decline series are passed over
    Prices("NIL", {{0}, {0, 0}, {0}});  // no prices at all
    auto live = Stopped(60);
    // live has 62 records; a trade at index 50 leaves a trailing run of only 11 days.
    live[50].volume = 500;  // one traded day resets the runs
    Prices("LIVE", live);
    // A zero-volume day whose close moves restarts only the movement run.
    auto mov = Stopped(70);
    // Closes at index 40 and 41 both differ from the day before, so the movement run is 42..71 (30
    // days) while the volume run stays 70.
    mov[40].close = 9;
    Prices("MOV", mov);
    const std::string nilBefore = tc.ReadFile(kData + "NIL.WDT");

    FakeDataStat v = Run();
    // AAA traded, LIVE's run is 11, MOV's movement run of 30 is under 60, ADV is passed over and
    // GONE has no price file, so none of them is listed.
    EXPECT_EQ(v.lines,
              (std::vector<std::string>{"XYZ.WDT No volume and price movement for 60 days",
                                        "NIL.WDT has no price data values", "RECORDS CHECKED"}));
    // A file with no prices gets no repair.
    EXPECT_EQ(tc.ReadFile(kData + "NIL.WDT"), nilBefore);
    const auto z = ListZ();
    ASSERT_EQ(z.size(), 2u);
    EXPECT_EQ(z[0].NameRecNo, 2);
    EXPECT_EQ(z[0].Code, "XYZ   ");
    EXPECT_EQ(z[1].NameRecNo, 4);
    EXPECT_EQ(z[1].Code, "NIL   ");
    EXPECT_TRUE(v.ended);
    EXPECT_TRUE(v.listed);
    // One step per name record: seven names.
    EXPECT_EQ(v.max, 7);
    EXPECT_EQ(v.progress.back(), 1);

    // 0 means 30 days; a negative number lists every file with records.
    // (MOV's movement run after the moved close is 30.)
    EXPECT_EQ(
        Run(0).lines,
        (std::vector<std::string>{
            "XYZ.WDT No volume and price movement for 60 days", "NIL.WDT has no price data values",
            "MOV.WDT No volume and price movement for 70 days", "RECORDS CHECKED"}));
    EXPECT_EQ(tc.ctx.data.NoVolumeDays, 30);
    FakeDataStat all = Run(-1);
    // AAA, XYZ, NIL, LIVE and MOV plus the closing line make six; AAA's last day traded, so its
    // run is 0.
    EXPECT_EQ(all.lines.size(), 6u);  // every file with records; GONE has none
    EXPECT_EQ(all.lines[0], "AAA.WDT No volume and price movement for 0 days");
}

TEST_F(CheckDataTest, RepairsZeroFieldsInPlaceByteForByte) {
    Names({{"ZRO", 4}});
    // First close 0, the first non-zero close in record 3; record 4 has a zero open.
    Prices("ZRO", {{0, 100, 0}, {0, 100, 0}, {1.5f, 100}, {1.75f, 100, 0}, {2, 100}});
    const std::string before = tc.ReadFile(kData + "ZRO.WDT");

    FakeDataStat v = Run();
    EXPECT_EQ(v.lines, std::vector<std::string>{"RECORDS CHECKED"});
    EXPECT_FALSE(v.listed);
    const std::string after = tc.ReadFile(kData + "ZRO.WDT");
    ASSERT_EQ(after.size(), before.size());
    const auto recs = ReadPriceFile(tc.ctx.fs(), kData + "ZRO.WDT");
    for (int j : {0, 1}) {
        EXPECT_EQ(recs[j].Open, 1.5f);
        EXPECT_EQ(recs[j].High, 1.5f);
        EXPECT_EQ(recs[j].Low, 1.5f);
        EXPECT_EQ(recs[j].Close, 1.5f);
    }
    EXPECT_EQ(recs[3].Open, 1.5f);  // the close of the record before
    // Only the repaired fields changed: every other byte is as it was.
    int differing = 0;
    for (std::size_t i = 0; i < before.size(); ++i) differing += before[i] != after[i];
    int expected = 0;
    for (std::size_t i = 0; i < before.size(); ++i) {
        // Each price record is 50 bytes, with the four prices at offsets 8 to 23, open first at 8
        // to 11.
        const std::size_t rec = i / 50, off = i % 50;
        const bool repairedField =
            (rec <= 1 && off >= 8 && off < 24) || (rec == 3 && off >= 8 && off < 12);
        if (!repairedField)
            EXPECT_EQ(before[i], after[i]) << i;
        else
            expected += before[i] != after[i];
    }
    // Every changed byte lies inside a repaired field, so the repair wrote only those fields.
    EXPECT_EQ(differing, expected);
}

TEST_F(CheckDataTest, NoNameFileChecksNothingAndCreatesNothing) {
    // The length is given because the record number's second byte is a NUL.
    tc.WriteFile(kData + "SubListZ.Dat", std::string("\x01\x00"
                                                     "BHP   ",
                                                     8));
    FakeDataStat v = Run();
    EXPECT_EQ(v.lines, std::vector<std::string>{"Cannot check - No Records in Name File"});
    EXPECT_TRUE(v.ended);
    EXPECT_FALSE(v.listed);
    EXPECT_FALSE(tc.Exists(kData + "Names.dat"));
    // With no names, list Z is not cleared.
    EXPECT_EQ(ListZ().size(), 1u);
}

TEST_F(CheckDataTest, ScrollsFromTheEighthLineAndCancelsBetweenSecurities) {
    std::vector<std::pair<std::string, int>> names;
    for (int i = 0; i < 10; ++i) {
        const std::string code = "S" + std::to_string(i);
        names.push_back({code, 4});
        Prices(code, Stopped(60));
    }
    Names(names);
    FakeDataStat v = Run();
    ASSERT_EQ(v.lines.size(), 11u);
    // The top index follows the line count less six: 2 at the eighth line and 5 at the eleventh.
    EXPECT_EQ(v.top.front(), 2);  // the 8th line shows line 2 first
    EXPECT_EQ(v.top.back(), 5);

    // Cancel pressed while the fourth security is checked.
    int events = 0;
    tc.host.onDoEvents = [&] {
        // The fourth DoEvents sets the cancel, so four securities are checked, four lines are
        // listed, and list Z holds those four.
        if (++events == 4) tc.ctx.shell.CancelRequested = true;
    };
    FakeDataStat c = Run();
    ASSERT_EQ(c.lines.size(), 5u);
    EXPECT_EQ(c.lines.back(), "CANCELLED - 4 of 10 securities checked, the rest left untouched");
    EXPECT_EQ(ListZ().size(), 4u);
}

// A folder with a read-only file that needs a repair, a FIFO, a code that
// cannot be a file name and a file ending in a part-record: each is named
// once, the run goes on, the last line counts them, and nothing is lost.
TEST_F(CheckDataTest, NamesTheFilesItCannotHandleAndGoesOn) {
    // A*B cannot name a file. PART is two records plus four stray bytes, and ZZZ starts with a
    // zero close that needs a repair.
    Names({{"AAA", 4}, {"RO", 4}, {"PIPE", 4}, {"A*B", 4}, {"PART", 4}, {"ZZZ", 4}});
    Prices("AAA", Stopped(60));
    Prices("RO", {{0, 100, 0}, {1.5f}});
    const std::string ro = tc.ReadFile(kData + "RO.WDT");
    namespace fs = std::filesystem;
    // No write bit is set, so repairing RO.WDT is refused.
    fs::permissions(tc.Host(kData + "RO.WDT"), fs::perms::owner_read | fs::perms::group_read);
    ASSERT_EQ(::mkfifo(tc.Host(kData + "PIPE.WDT").c_str(), 0644), 0);
    const std::string part = EncodeRecords(Records({{0, 100, 0}, {2}})) + "tail";
    tc.WriteFile(kData + "PART.WDT", part);
    Prices("ZZZ", {{0, 100}, {3}});

    FakeDataStat v = Run();
    EXPECT_EQ(v.lines, (std::vector<std::string>{
                           "AAA.WDT No volume and price movement for 60 days",
                           "RO.WDT could not be repaired - Permission denied",
                           "PIPE.WDT could not be checked - Path/File access error",
                           "A*B cannot be a price file name",
                           "RECORDS CHECKED - 3 files skipped, named above"}));
    EXPECT_TRUE(v.listed);
    EXPECT_EQ(ListZ().size(), 1u);  // the skipped files are not findings
    EXPECT_EQ(tc.ReadFile(kData + "RO.WDT"), ro);
    EXPECT_TRUE(fs::is_fifo(tc.Host(kData + "PIPE.WDT")));
    // Repaired in place, the part-record kept.
    const std::string partAfter = tc.ReadFile(kData + "PART.WDT");
    ASSERT_EQ(partAfter.size(), part.size());
    // The first 100 bytes are the two records; the four stray bytes stay at the end.
    EXPECT_EQ(partAfter.substr(100), "tail");
    EXPECT_EQ(ReadPriceFile(tc.ctx.fs(), kData + "PART.WDT")[0].Close, 2);
    EXPECT_EQ(ReadPriceFile(tc.ctx.fs(), kData + "ZZZ.WDT")[0].Close, 3);

    // The lines naming skipped files erase nothing.
    tc.messages.Answer(mb::Yes);
    EXPECT_EQ(RemoveListedSecurities(tc.ctx, v), RemovalResult::Done);
    EXPECT_EQ(ReadNameFile(tc.ctx.fs(), kData + "Names.dat").size(), 5u);
    EXPECT_FALSE(tc.Exists(kData + "AAA.WDT"));
    EXPECT_TRUE(tc.Exists(kData + "RO.WDT"));
}

class RemovalTest : public CheckDataTest {
protected:
    void SetUp() override {
        std::vector<NameRecord> recs;
        int n = 0;
        for (const char* code : {"AAA", "BBB", "OLD", "CCC", "KEEP9", "DDD"}) {
            NameRecord r;
            r.Code = PadField(code, 6);
            r.Name = PadField(std::string("Name of ") + code, 35);
            r.PctAbove = static_cast<std::int16_t>(++n);
            r.Id = "X";
            // OLD is flagged 1 and is removed with the listed codes; KEEP9, flagged 9, stays.
            r.Flag = std::string(code) == "OLD" ? 1 : std::string(code) == "KEEP9" ? 9 : 0;
            recs.push_back(r);
        }
        names = EncodeRecords(recs);
        // Name records are 96 bytes; this is the last byte of DDD's record.
        names[5 * 96 + 95] = '#';  // a spare byte that must survive the rewrite
        tc.WriteFile(kData + "Names.dat", names);
        for (const char* code : {"AAA", "BBB", "CCC", "DDD"}) Prices(code, {{1}});
        tc.WriteFile(kData + "BBB.old", "older");
        // List A holds CCC at 4 and DDD at 6; list Z holds AAA 1, BBB 2 and CCC 4.
        tc.WriteFile(kData + "SubListA.Dat", std::string("\x04\x00"
                                                         "CCC   "
                                                         "\x06\x00"
                                                         "DDD   ",
                                                         16));
        tc.WriteFile(kData + "SubListZ.Dat", std::string("\x01\x00"
                                                         "AAA   "
                                                         "\x02\x00"
                                                         "BBB   "
                                                         "\x04\x00"
                                                         "CCC   ",
                                                         24));
        // A report as CheckData would leave it: three findings and the closing line.
        view.lines = {"AAA.WDT No volume and price movement for 70 days",
                      "BBB.WDT has no price data values",
                      "CCC.WDT No volume and price movement for 61 days", "RECORDS CHECKED"};
    }
    std::string names;
    FakeDataStat view;
};

TEST_F(RemovalTest, NoChangesNothing) {
    tc.messages.Answer(mb::No);
    EXPECT_EQ(RemoveListedSecurities(tc.ctx, view), RemovalResult::Declined);
    EXPECT_EQ(tc.messages.shown[0].title, "Erase Data Files");
    // The low three bits of the style pick the button set.
    EXPECT_EQ(tc.messages.shown[0].style & 7, mb::YesNo);
    EXPECT_EQ(tc.ReadFile(kData + "Names.dat"), names);
    EXPECT_TRUE(tc.Exists(kData + "AAA.WDT"));
}

TEST_F(RemovalTest, RemovesTheRemainingSecuritiesAndRenumbersTheLists) {
    view.lines.erase(view.lines.begin());  // AAA clicked away
    tc.messages.Answer(mb::Yes);
    EXPECT_EQ(RemoveListedSecurities(tc.ctx, view), RemovalResult::Done);

    // BBB, CCC and OLD (flagged 1 before) are gone; the rest byte for byte.
    const std::string after = tc.ReadFile(kData + "Names.dat");
    // AAA, KEEP9 and DDD remain, so the new file is record 1 followed by records 5 and 6
    // unchanged. names.bak holds the old file.
    EXPECT_EQ(after, names.substr(0, 96) + names.substr(4 * 96, 2 * 96));
    EXPECT_EQ(tc.ReadFile(kData + "names.bak"), names);
    EXPECT_TRUE(tc.Exists(kData + "AAA.WDT"));
    EXPECT_TRUE(tc.Exists(kData + "DDD.WDT"));
    for (const char* code : {"BBB", "CCC"}) {
        EXPECT_FALSE(tc.Exists(kData + code + ".WDT")) << code;
        // Each erased price file is kept as .old: a one-record file of 50 bytes, replacing the
        // five-byte "older".
        EXPECT_EQ(tc.ReadFile(kData + code + ".old").size(), 50u) << code;  // older one replaced
    }
    // The lists follow the new record numbers: DDD is record 3 now.
    const auto a = ReadChartList(tc.ctx.fs(), kData + "SubListA.Dat");
    ASSERT_EQ(a.size(), 1u);
    EXPECT_EQ(a[0].Code, "DDD   ");
    // AAA, KEEP9, DDD: DDD is now record 3, and CCC has left list A.
    EXPECT_EQ(a[0].NameRecNo, 3);
    const auto z = ListZ();
    ASSERT_EQ(z.size(), 1u);
    EXPECT_EQ(z[0].Code, "AAA   ");
    EXPECT_EQ(z[0].NameRecNo, 1);
}

TEST_F(RemovalTest, AListZTooLongToHoldIsNamedAndLeftAlone) {
    std::string big;
    for (int k = 0; k < 40000; ++k) big += test::ChartListBytes({{4, "CCC"}});
    tc.WriteFile(kData + "SubListZ.Dat", big);
    tc.messages.Answer(mb::Yes);
    EXPECT_EQ(RemoveListedSecurities(tc.ctx, view), RemovalResult::Done);
    // The oversized list Z stays as it was, list A is still renumbered, and a second message names
    // Z.
    EXPECT_EQ(tc.ReadFile(kData + "SubListZ.Dat"), big);
    EXPECT_EQ(ReadChartList(tc.ctx.fs(), kData + "SubListA.Dat").size(), 1u);
    ASSERT_EQ(tc.messages.shown.size(), 2u);
    EXPECT_EQ(tc.messages.shown[1].text, "These chart lists were left as they were:\r\n" + kData +
                                             "SubListZ.Dat holds more than 32,767 entries");
    EXPECT_EQ(tc.messages.shown[1].title, "Checking SubLists");
}

TEST_F(RemovalTest, AnEmptyNameFileStops) {
    tc.WriteFile(kData + "Names.dat", "");
    tc.messages.Answer(mb::Yes);
    // With no name records, nothing is erased.
    EXPECT_EQ(RemoveListedSecurities(tc.ctx, view), RemovalResult::NoNames);
    EXPECT_EQ(tc.messages.shown.back().text, "Cannot check - No Records in Name File");
    EXPECT_EQ(tc.messages.shown.back().title, "Name File");
    EXPECT_TRUE(tc.Exists(kData + "AAA.WDT"));
}

// Answers the print set-up: copies, and a font when asked.
class FakePrintSetup : public IPrintSetupHost {
public:
    explicit FakePrintSetup(Context& ctx) : ctx_(ctx) {}
    void ShowPrintDialog() override {
        ++dialogs;
        // The dialog hands back the fake's cancel and copies through the shell.
        ctx_.shell.CancelRequested = cancel;
        ctx_.shell.PrintCopies = copies;
    }
    std::optional<ChosenFont> ChoosePrinterFont(int mn, int mx) override {
        fontRange = {mn, mx};
        ++fonts;
        // Every font request is answered with Courier 10.
        return ChosenFont{"Courier", 10, false, false};
    }
    bool cancel = false;
    double copies = 1;
    int dialogs = 0, fonts = 0;
    std::pair<int, int> fontRange;

private:
    Context& ctx_;
};

TEST_F(CheckDataTest, PrintedReportPagesHeadersAndCopies) {
    std::vector<std::string> lines;
    for (int i = 1; i <= 30; ++i) lines.push_back("L" + std::to_string(i));
    auto& cs = tc.ctx.chartsettings;
    cs.PPTop = 720;
    cs.PPLft = 1000;
    cs.PPBot = 0.5f;
    cs.PPRht = 0;
    // 768 by 1056 pixels at 15 twips a pixel give 11520 by 15840 twips.
    test::RecordingPicture printer(768, 1056);  // 15 twips a pixel
    FakePrintSetup setup(tc.ctx);
    setup.copies = 2;

    PrintMessagesList(tc.ctx, setup, printer, lines);
    EXPECT_EQ(cs.Orient, 1);
    EXPECT_EQ(setup.fonts, 1);  // no print font yet: asked for first
    EXPECT_EQ(setup.fontRange, std::make_pair(5, 12));
    EXPECT_EQ(cs.CFont, "Courier");
    EXPECT_EQ(cs.CFontSize, "10");

    // Origin at the margins; H = 15840 x 0.5 - 720, W = 11520 x 0.94 - 1000.
    const auto scale = printer.Calls("SetScale");
    ASSERT_FALSE(scale.empty());
    EXPECT_EQ(scale.back().x1, -1000);
    EXPECT_EQ(scale.back().y1, -720);
    const double H = 15840 * 0.5 - 720;
    // Line height: TextHeight("R") rounded, times 1.1, rounded again; N lines fit in H.
    const std::int32_t L = CLng(CLng(printer.TextHeight("R")) * 1.1);
    const auto N = static_cast<int>(H) / L;
    ASSERT_GT(N, 4);

    const auto texts = printer.Texts();
    const std::string head = "VORN Charting System      Page   1";
    EXPECT_EQ(texts[0], head);
    EXPECT_EQ(texts[1], "Data Check - Messages");
    EXPECT_EQ(texts[2], "");
    EXPECT_EQ(texts[3], "L1");
    // Page 2 starts after N - 4 lines, with the "(cont)" title.
    const auto page2 = std::size_t(3 + (N - 4));
    EXPECT_EQ(texts[page2], "VORN Charting System      Page   2");
    EXPECT_EQ(texts[page2 + 1], "Data Check - Messages  (cont)");
    const auto prints = printer.Calls("Print");
    // Messages start a tenth of the width in, and the first one sits four line heights down.
    EXPECT_EQ(prints[3].x1, CLng((11520 * 0.94 - 1000) * 0.1));
    EXPECT_EQ(prints[3].y1, 4.0 * L);
    EXPECT_TRUE(prints[0].font.bold);
    EXPECT_FALSE(prints[3].font.bold);
    // The second copy starts again at page 1.
    int firstPages = 0;
    for (const auto& t : texts) firstPages += t == head;
    // Two copies give two first-page headers but only one EndDoc.
    EXPECT_EQ(firstPages, 2);
    EXPECT_EQ(printer.Calls("EndDoc").size(), 1u);
    EXPECT_FALSE(tc.taskBox.shown);
    EXPECT_EQ(tc.taskBox.caption, "List");
    EXPECT_EQ(tc.taskBox.labels[1], "PRINTING  -  WAIT");

    // The chosen font is kept; Cancel in the Print dialog prints nothing.
    printer.Forget();
    setup.cancel = true;
    // CFont is set now, so no font is asked for. The cancel from the dialog stops printing.
    PrintMessagesList(tc.ctx, setup, printer, lines);
    EXPECT_EQ(setup.fonts, 1);
    EXPECT_TRUE(printer.Texts().empty());
}

TEST_F(CheckDataTest, PrintedMessagesStayInsideThePrintableArea) {
    auto& cs = tc.ctx.chartsettings;
    cs.CFont = "Arial";
    cs.CFontSize = "12";
    std::vector<std::string> lines;
    for (int i = 1; i <= 80; ++i)
        lines.push_back("C:\\vornwin\\data\\WWWWWW.WDT could not be read - Path/File access error");
    // An empty result means no text fell outside the printable area on any page, even with 80 long
    // lines in Arial 12.
    EXPECT_EQ(test::OutsideOnEveryPage(
                  cs, [&](IPrinter& p) { PrintDataCheckMessages(tc.ctx, p, lines, 2); }),
              std::vector<std::string>{});
}

}  // namespace
}  // namespace vorn
