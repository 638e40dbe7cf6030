/*
 * Checks that the record codecs read and write each field at a fixed byte offset. Hand-built byte
 * strings are decoded and compared field by field, then encoded back, and the result must match
 * the input byte for byte. Further cases cover the encoders padding short strings with blanks,
 * cutting long ones and blanking the spare fields, and decoding into a used record keeping none of
 * its old contents.
 */
#include <gtest/gtest.h>

#include <string>

#include "datafiles/Records.h"

namespace vorn {
namespace {

// Builds a byte string from integers 0 to 255, one byte per value, so a layout can be written out
// with bytes above 0x7F as well.
std::string Bytes(std::initializer_list<int> values) {
    std::string s;
    for (int v : values) s += static_cast<char>(v);
    return s;
}

// Record layouts written out byte by byte, as they stand in the files.
std::string HandMadePriceRecord() {
    // Fields follow one another with no gaps: Date 0–7, the four prices at 8, 12, 16 and 20,
    // Volume 24, AdjFactor 28, AdjDesc 32–45 and Spare 46–49, 50 bytes in all.
    std::string b = "20041110";
    b += Bytes({0x00, 0x00, 0xC0, 0x3F});  // Open 1.5
    b += Bytes({0x00, 0x00, 0x10, 0x40});  // High 2.25
    b += Bytes({0x00, 0x00, 0x80, 0x3F});  // Low 1.0
    b += Bytes({0x00, 0x00, 0x00, 0xBF});  // Close -0.5
    b += Bytes({0x15, 0xCD, 0x5B, 0x07});  // Volume 123456789
    b += Bytes({0x00, 0x00, 0x00, 0x3F});  // AdjFactor 0.5
    b += "Bonus 1:2     ";                 // AdjDesc, 14
    b += "    ";                           // Spare
    return b;
}

std::string HandMadeNameRecord() {
    // Offsets: Flag 0, Code 2, RecType 8, Name 10 (35 bytes), Details 45 (15 bytes), the four
    // floats from 60, the four 2-byte counts from 76, Category 84, then Id 86, IndClass 87–89 and
    // Spare 90–95, 96 bytes in all.
    std::string b = Bytes({0x09, 0x00});  // Flag 9
    b += "BHP   ";
    b += Bytes({0x04, 0x00});  // RecType 4
    // The name carries one byte above 0x7F, so the round trip shows that such a byte passes
    // through unchanged; its 21 characters are padded with blanks to 35.
    b += "CAF\xC9 HOLDINGS LIMITED" + std::string(35 - 21, ' ');
    b += "**EXPIRED**    ";
    b += Bytes({0x00, 0x00, 0xA0, 0x3F});  // Base 1.25
    b += Bytes({0x00, 0x00, 0x20, 0x41});  // Top 10
    b += Bytes({0x00, 0x00, 0x80, 0x3E});  // PFInc 0.25
    b += Bytes({0xCD, 0xCC, 0x4C, 0x3D});  // Reserved 0.05
    b += Bytes({0x05, 0x00, 0xFD, 0xFF});  // PctAbove 5, PctBelow -3
    b += Bytes({0x02, 0x00, 0x2C, 0x01});  // BollAbove 2, BollBelow 300
    b += Bytes({0x54, 0x00});              // Category 84
    b += "A123      ";                     // Id, IndClass, Spare
    return b;
}

TEST(Records, PriceRecordAtItsOffsets) {
    const std::string b = HandMadePriceRecord();
    ASSERT_EQ(b.size(), 50u);
    PriceRecord r;
    DecodePriceRecord(b.data(), r);
    EXPECT_EQ(r.Date, "20041110");
    EXPECT_EQ(r.Open, 1.5f);
    EXPECT_EQ(r.High, 2.25f);
    EXPECT_EQ(r.Low, 1.0f);
    EXPECT_EQ(r.Close, -0.5f);
    EXPECT_EQ(r.Volume, 123456789);
    EXPECT_EQ(r.AdjFactor, 0.5f);
    EXPECT_EQ(r.AdjDesc, "Bonus 1:2     ");
    EXPECT_EQ(r.Spare, "    ");

    // Because the buffer starts as zeros, any byte the encoder failed to write would differ from
    // the blank or value held in b.
    std::string out(50, '\0');
    EncodePriceRecord(r, out.data());
    EXPECT_EQ(out, b);
}

TEST(Records, NameRecordAtItsOffsets) {
    const std::string b = HandMadeNameRecord();
    ASSERT_EQ(b.size(), 96u);
    NameRecord r;
    DecodeNameRecord(b.data(), r);
    EXPECT_EQ(r.Flag, 9);
    EXPECT_EQ(r.Code, "BHP   ");
    EXPECT_EQ(r.RecType, 4);
    EXPECT_EQ(r.Name, "CAF\xC9 HOLDINGS LIMITED" + std::string(14, ' '));
    EXPECT_EQ(r.Details, "**EXPIRED**    ");
    EXPECT_EQ(r.Base, 1.25f);
    EXPECT_EQ(r.Top, 10.0f);
    EXPECT_EQ(r.PFInc, 0.25f);
    EXPECT_EQ(r.Reserved, 0.05f);
    EXPECT_EQ(r.PctAbove, 5);
    EXPECT_EQ(r.PctBelow, -3);
    EXPECT_EQ(r.BollAbove, 2);
    EXPECT_EQ(r.BollBelow, 300);
    EXPECT_EQ(r.Category, 84);
    // Id is the single byte at 86 and IndClass the three after it, so "A123" splits into A and
    // 123.
    EXPECT_EQ(r.Id, "A");
    EXPECT_EQ(r.IndClass, "123");
    EXPECT_EQ(r.Spare, "      ");

    std::string out(96, '\0');
    EncodeNameRecord(r, out.data());
    EXPECT_EQ(out, b);
}

TEST(Records, ChartListRecordAtItsOffsets) {
    const std::string b = Bytes({0x79, 0x00}) + "BHPWOA";
    ChartListRecord r;
    DecodeChartListRecord(b.data(), r);
    EXPECT_EQ(r.NameRecNo, 121);
    EXPECT_EQ(r.Code, "BHPWOA");
    std::string out(8, '\0');
    EncodeChartListRecord(r, out.data());
    EXPECT_EQ(out, b);

    // The largest positive 16-bit value must come back as 32767 and not as a negative number.
    const std::string top = Bytes({0xFF, 0x7F}) + "X     ";
    DecodeChartListRecord(top.data(), r);
    EXPECT_EQ(r.NameRecNo, 32767);
}

TEST(Records, EncodersBlankFillCutAndBlankTheSpares) {
    PriceRecord p;
    p.Date = "20240102";
    p.AdjDesc = "1 for 10 consolidation";  // longer than 14: cut
    p.Spare = "XXXX";                      // never written: always blanks
    std::string pb(50, '\0');
    EncodePriceRecord(p, pb.data());
    EXPECT_EQ(pb.substr(32, 14), "1 for 10 conso");
    EXPECT_EQ(pb.substr(46, 4), "    ");

    NameRecord n;
    n.Code = "AB";  // shorter: blank-filled
    n.Id = "";
    n.Spare = "zzzzzz";
    std::string nb(96, '\0');
    EncodeNameRecord(n, nb.data());
    EXPECT_EQ(nb.substr(2, 6), "AB    ");
    // An empty Id is written as one blank, not left as the zero the buffer started with.
    EXPECT_EQ(nb.substr(86, 1), " ");
    EXPECT_EQ(nb.substr(90, 6), "      ");

    ChartListRecord c;
    c.Code = "TOOLONGCODE";
    std::string cb(8, '\0');
    EncodeChartListRecord(c, cb.data());
    EXPECT_EQ(cb.substr(2), "TOOLON");
}

TEST(Records, DecodingOverwritesAReusedRecordWhole) {
    // A record decoded into a buffer that held another record keeps nothing
    // of the old one, also when the old strings had other lengths.
    PriceRecord r;
    // Date starts shorter and AdjDesc longer than their fields, so a decoder that overwrote only
    // the first bytes would leave traces of them.
    r.Date = "x";
    r.AdjDesc = "a much longer description than fits";
    DecodePriceRecord(HandMadePriceRecord().data(), r);
    EXPECT_EQ(r.Date, "20041110");
    EXPECT_EQ(r.AdjDesc, "Bonus 1:2     ");
}

}  // namespace
}  // namespace vorn
