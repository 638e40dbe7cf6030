/*
 * Tests the security details helpers. They format a detail value by its column, split a details
 * string at commas, and read the label file's count and lines. They also find a record by code,
 * starting at the record number that an index gives for the code's first character. Each test
 * builds its input as a string, so no files are involved.
 */
#include "details/SecurityDetails.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/Text.h"

namespace vorn {
namespace {

TEST(SecurityDetailsTest, FormatDetailValueByColumn) {
    const struct {
        int col;
        const char* value;
        const char* shown;
    } cases[] = {
        {10, "1234567", "1,234,567"}, {10, "999", "999"},         {26, "123456", "1.235"},
        {27, "100000", "1.00"},       {33, "5000", "0.5"},        {33, "10000", "1"},
        {33, "12345", "1.2345"},      {18, "I", "Interim"},       {18, " F ", "Final"},
        {18, "i", "i"},               {28, "20040315", "15Mar04"}, {28, "20041231", "31Dec04"},
        {28, "2004031", "2004031"},   {28, "20041399", "20041399"}, {31, "Y", "YES"},
        {32, "N", "NO"},              {30, "Y", "Y"},             {5, " ORD ", "ORD"},
        {5, "12.50", "12.50"},        {2, "ABC LTD", "ABC LTD"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatDetailValue(c.col, c.value), c.shown) << c.col << " " << c.value;
    // A zero is empty in every column.
    for (int col : {2, 10, 15, 18, 26, 27, 28, 31, 33})
        for (const char* zero : {"", "0", "0.00", "-0", "  "})
            EXPECT_EQ(FormatDetailValue(col, zero), "") << col << " '" << zero << "'";
    // The details window keeps the blanks around a value no rule changed.
    EXPECT_EQ(FormatDetailValue(5, " ORD  ", false), " ORD  ");
    // Even without trimming, a column whose rule applies is matched on the trimmed value.
    EXPECT_EQ(FormatDetailValue(18, " I ", false), "Interim");
}

TEST(SecurityDetailsTest, SplitDetailsCutsAtEveryComma) {
    // The 200 trailing blanks are trimmed from the last value, and the zeros in fields 4 and 5
    // format as empty.
    const auto v = SplitDetails("ABC LTD,ORD,,0,0.00" + std::string(200, ' '));
    ASSERT_EQ(v.size(), 5u);
    EXPECT_EQ(v[0], "ABC LTD");
    EXPECT_EQ(v[1], "ORD");
    EXPECT_EQ(v[2], "");
    EXPECT_EQ(FormatDetailValue(5, v[3]), "");
    EXPECT_EQ(FormatDetailValue(6, v[4]), "");
    // Untrimmed, the last value keeps the filling blanks.
    EXPECT_EQ(SplitDetails("A,B   ", false).back(), "B   ");
}

TEST(SecurityDetailsTest, LabelsAndTheirFailures) {
    // The first line holds the count and each following line is a trimmed label; lines missing at
    // the end give empty labels.
    const DetailLabels ok = ParseDetailLabels(" 3\r\n Code \r\nDescription\r\n");
    ASSERT_EQ(ok.status, DetailLabels::Status::Ok);
    ASSERT_EQ(ok.count, 3);
    EXPECT_EQ(ok.labels[0], "Code");
    EXPECT_EQ(ok.labels[2], "");  // the file ends early
    // A zero, empty, non-numeric, negative or very large count gives NoData.
    for (const char* text : {" 0\r\n", "", "abc\r\n", "-4\r\n", "99999999\r\n"})
        EXPECT_EQ(ParseDetailLabels(text).status, DetailLabels::Status::NoData) << text;
}

TEST(SecurityDetailsTest, FindsARecordFromItsIndexEntry) {
    std::string vnx;
    for (const char* code : {"1AUX", "A2M", "ANZ", "BHP"})
        vnx += EncodeDetailsRecord(code, std::string(code) + " LTD");
    // The index maps a code's first character to the 1-based record where that group starts: '1'
    // to 1, 'A' to 2 and 'B' to 4.
    const std::string index = "1,1\r\nA,2\r\nB,4\r\n";
    const DetailsLookup anz = FindDetailsRecord(index, vnx, "ANZ");
    ASSERT_EQ(anz.result, DetailsLookup::Result::Found);
    EXPECT_EQ(Trim(anz.record.Details), "ANZ LTD");

    // A code missing from its group is sought to the end of the file.
    EXPECT_EQ(FindDetailsRecord(index, vnx, "AAA").result, DetailsLookup::Result::NotFound);
    // There is no 'Z' entry. The lookup of "bhp" also fails, so the index character is matched
    // with its case.
    EXPECT_EQ(FindDetailsRecord(index, vnx, "ZZZ").result, DetailsLookup::Result::NoIndexEntry);
    EXPECT_EQ(FindDetailsRecord(index, vnx, "bhp").result, DetailsLookup::Result::NoIndexEntry);
    // A start of 0 is refused before any record is read.
    EXPECT_EQ(FindDetailsRecord("B,0\r\n", vnx, "BHP").result,
              DetailsLookup::Result::StartNotPositive);
    // A start beyond the file finds nothing and reads nothing past it.
    EXPECT_EQ(FindDetailsRecord("B,99999\r\n", vnx, "BHP").result,
              DetailsLookup::Result::NotFound);
    // A seven-character code matches no record, not even BHP.
    EXPECT_EQ(FindDetailsRecord(index, vnx, "BHPXXXX").result, DetailsLookup::Result::NotFound);
}

}  // namespace
}  // namespace vorn
