/*
 * Tests DrawingRecord, which writes each drawing call of a chart as one comma-separated line
 * ending in CR LF to the file at DrawingRecordPath, and SplitDrawingLine, which parses such lines
 * back into fields. ForChart opens the record either anew (Create) or after what is already there
 * (Append), and while RecordingOff is set it opens nothing and drops every call. The record is
 * read back only after its scope ends, and a test with a throwing load checks that both the record
 * and the price file are released during unwinding. In the parsed fields, F is indexed from 0,
 * while Number and Whole take 1-based positions.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "chart/BarSeries.h"
#include "chart/DrawingRecord.h"
#include "datafiles/Records.h"
#include "platform/Errors.h"
#include "platform/RecordFile.h"
#include "platform/TextFile.h"
#include "support/TestContext.h"

namespace vorn {
namespace {

class DrawingRecordTest : public ::testing::Test {
protected:
    // The default folders give DrawingRecordPath a place to resolve to.
    DrawingRecordTest() { tc.UseDefaultFolders(); }

    std::vector<DrawingFields> ReadBack() const {
        std::vector<DrawingFields> out;
        for (const auto& line : ReadTextLines(ctx.fs(), DrawingRecordPath(ctx)))
            out.push_back(SplitDrawingLine(line));
        return out;
    }

    test::TestContext tc;
    Context& ctx = tc.ctx;
};

TEST_F(DrawingRecordTest, EveryKindRoundTripsThroughTheReader) {
    {
        // Each writer lives in an inner block so that it is gone before the file is read.
        DrawingRecord rec = DrawingRecord::ForChart(ctx, DrawingRecord::Mode::Create);
        // Text accepts its size as a string or as a float; the string is written as given, and a
        // float prints like 9.75.
        rec.Text('T', "8.25", 20, 2, "BHP       BHP LIMITED   ", 255);
        rec.Text('S', 9.75f, 300, 41, "12.50", 16777215);
        rec.Text('Z', 7, 560, 30, "VORN", 0);
        rec.Text('T', 8.25f, 20, 380, "Notes, with a comma", 65280);
        // Writes one line for each of the ten shape kinds, with the same numbers.
        for (char k : std::string("BCFXHLMDEV")) rec.Shape(k, 43.5f, 40, -3, 0.5f, 12345678);
        rec.Point('P', 100, 200, 255);
        rec.Point('K', 101, 201, 128);
        // Both the CR and the LF are dropped from the text, as lines[16] shows.
        rec.Text('T', 8.25f, 20, 400, "Two\r\nlines\n", 0);  // a line break would start a line
        rec.Close();
    }
    const std::string raw = tc.ReadFile(DrawingRecordPath(ctx));
    EXPECT_EQ(raw.substr(0, raw.find('\n') + 1), "T,8.25,20,2,BHP       BHP LIMITED   ,255\r\n");
    EXPECT_NE(raw.find("\r\nS,9.75,300,41,12.50,16777215\r\n"), std::string::npos);
    // A fraction below 1 is written without a leading zero, as ".5".
    EXPECT_NE(raw.find("\r\nB,43.5,40,-3,.5,12345678\r\n"), std::string::npos);
    EXPECT_NE(raw.find("\r\nP,100,200,255\r\n"), std::string::npos);

    const auto lines = ReadBack();
    // 17 lines: four texts, ten shapes, two points, then the last text.
    ASSERT_EQ(lines.size(), 17u);
    EXPECT_EQ(lines[0].Kind(), 'T');
    EXPECT_EQ(lines[0].Number(2), 8.25);
    EXPECT_EQ(lines[0].F[4], "BHP       BHP LIMITED   ");
    EXPECT_EQ(lines[0].Whole(6), 255);
    EXPECT_EQ(lines[1].F[4], "12.50");
    EXPECT_EQ(lines[2].Kind(), 'Z');
    EXPECT_EQ(lines[3].F[4], "Notes with a comma");  // a comma would start another field
    const std::string shapes = "BCFXHLMDEV";
    for (size_t i = 0; i < shapes.size(); ++i) {
        const auto& f = lines[4 + i];
        EXPECT_EQ(f.Kind(), shapes[i]);
        EXPECT_EQ(f.Number(2), 43.5);
        EXPECT_EQ(f.Number(3), 40);
        EXPECT_EQ(f.Number(4), -3);
        EXPECT_EQ(f.Number(5), 0.5);
        EXPECT_EQ(f.Whole(6), 12345678);
    }
    EXPECT_EQ(lines[14].Kind(), 'P');
    EXPECT_EQ(lines[14].Whole(4), 255);
    // A point line has only four fields, so its colour is field 4 and F[4] is empty.
    EXPECT_TRUE(lines[14].F[4].empty());
    EXPECT_EQ(lines[15].Kind(), 'K');
    EXPECT_EQ(lines[16].F[4], "Twolines");
}

TEST_F(DrawingRecordTest, StartedAnewOrContinued) {
    {
        DrawingRecord rec = DrawingRecord::ForChart(ctx, DrawingRecord::Mode::Create);
        rec.Shape('L', 1, 2, 3, 4, 5);
    }
    {
        DrawingRecord rec = DrawingRecord::ForChart(ctx, DrawingRecord::Mode::Append);
        rec.Shape('H', 6, 7, 8, 9, 10);
    }
    EXPECT_EQ(tc.ReadFile(DrawingRecordPath(ctx)), "L,1,2,3,4,5\r\nH,6,7,8,9,10\r\n");
    {
        DrawingRecord rec = DrawingRecord::ForChart(ctx, DrawingRecord::Mode::Create);
        // Fields writes its strings verbatim, keeping their leading blanks.
        rec.Fields('T', {" 8.25", " 20", " 2", "KEPT BLANK", " 0"});
    }
    EXPECT_EQ(tc.ReadFile(DrawingRecordPath(ctx)), "T, 8.25, 20, 2,KEPT BLANK, 0\r\n");
}

TEST_F(DrawingRecordTest, NothingIsRecordedWhileRecordingIsOff) {
    // The file already holds a line, so the test also shows that Create leaves it in place while
    // recording is off.
    tc.WriteFile(DrawingRecordPath(ctx), "L,1,2,3,4,5\r\n");
    ctx.chartwin.RecordingOff = true;
    DrawingRecord rec = DrawingRecord::ForChart(ctx, DrawingRecord::Mode::Create);
    EXPECT_FALSE(rec.IsOpen());
    rec.Shape('H', 6, 7, 8, 9, 10);
    rec.Text('S', 8, 1, 1, "x", 0);
    rec.Close();
    EXPECT_EQ(tc.ReadFile(DrawingRecordPath(ctx)), "L,1,2,3,4,5\r\n");
}

TEST(SplitDrawingLineTest, BlankRules) {
    // Leading blanks in the numbers of a T line change nothing; its text keeps its blanks.
    const DrawingFields plain = SplitDrawingLine("T,8.25,20,2,BHP    BHP LTD   ,255");
    const DrawingFields blanks = SplitDrawingLine("T, 8.25, 20, 2,BHP    BHP LTD   , 255");
    EXPECT_EQ(plain.F, blanks.F);
    EXPECT_EQ(blanks.F[4], "BHP    BHP LTD   ");
    EXPECT_EQ(blanks.Number(3), 20);

    // S and Z texts lose their blanks: a blank S text is empty, so nothing is drawn.
    EXPECT_EQ(SplitDrawingLine("S,8.25,10,20,   ,0").F[4], "");
    EXPECT_EQ(SplitDrawingLine("S,8.25,10,20,12 50,0").F[4], "1250");
    // Only an upper-case T keeps the text's blanks; the kind matches either case.
    const DrawingFields lower = SplitDrawingLine("t,8.25,10,20,A B,0");
    EXPECT_EQ(lower.Kind(), 'T');
    EXPECT_EQ(lower.F[4], "AB");

    // An empty line, or a kind longer than one letter, gives the kind '\0'.
    EXPECT_EQ(SplitDrawingLine("").Kind(), '\0');
    EXPECT_EQ(SplitDrawingLine("TX,1,2,3,4,5").Kind(), '\0');
    EXPECT_EQ(SplitDrawingLine("P,10,20").Number(4), 0);  // an empty field reads 0
    // A number is read from its leading digits, so "1x" reads 1.
    EXPECT_EQ(SplitDrawingLine("H,1x,2,3,4,5").Number(2), 1);
}

TEST(SplitDrawingLineTest, SevenFieldsAreRefused) {
    // Six fields are accepted; a comma inside the text makes a seventh, which raises VbError with
    // SubscriptOutOfRange.
    EXPECT_NO_THROW((void)SplitDrawingLine("T,8.25,20,2,TEXT,255"));
    try {
        (void)SplitDrawingLine("T,8.25,20,2,TEXT, WITH COMMA,255");
        FAIL() << "seven fields accepted";
    } catch (const VbError& e) {
        EXPECT_EQ(e.number(), err::SubscriptOutOfRange);
    }
}

// Open descriptors of the process.
int OpenFiles() {
    // The iterator holds a descriptor of its own while counting, but it does so in both counts, so
    // the comparison is unaffected.
    int n = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator("/proc/self/fd")) ++n;
    return n;
}

TEST_F(DrawingRecordTest, AnErrorWhileDrawingClosesBothFiles) {
    // Two records whose weekly volume overflows.
    std::string bytes(2 * kPriceRecordLength, ' ');
    PriceRecord r;
    r.Date = "20240102";
    r.Close = r.High = r.Low = r.Open = 1;
    r.Volume = 2000000000;
    EncodePriceRecord(r, bytes.data());
    r.Date = "20240103";
    EncodePriceRecord(r, bytes.data() + kPriceRecordLength);
    const std::string path = ctx.shell.ChtData + "BIG.WDT";
    tc.WriteFile(path, bytes);
    const LoadRequest request{1, 2, Period::Weekly, 4, true};

    const int before = OpenFiles();
    // The record and the price file are both open when LoadPriceData throws, so both destructors
    // run during unwinding.
    auto draw = [&] {
        DrawingRecord rec = DrawingRecord::ForChart(ctx, DrawingRecord::Mode::Create);
        rec.Text('T', "8.25", 20, 2, "BIG", 0);
        RecordFile prices(ctx.fs(), path, kPriceRecordLength, RecordFile::Mode::ReadOnly);
        LoadPriceData(request, prices, ctx.chart.Series, ctx.data.PriceRec);
    };
    EXPECT_THROW(draw(), VbError);
    EXPECT_EQ(OpenFiles(), before);
    // What was recorded before the error is in the file.
    EXPECT_EQ(tc.ReadFile(DrawingRecordPath(ctx)), "T,8.25,20,2,BIG,0\r\n");
}

}  // namespace
}  // namespace vorn
