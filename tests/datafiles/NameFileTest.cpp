/*
 * Tests the name file, a run of 96-byte records (kNameRecordLength) numbered from 1. The fixture
 * writes a 120-record market holding the awkward cases, and FindCode results are read from
 * ctx.data. The tests cover FindCode, the trimmed-code map NameCodeMap and FindCodeName lookups.
 * They also check that rewrites keep the old file as names.bak, and that failed or refused writes
 * leave the file as it was. Size limits are checked before anything is read, and single records
 * can be read, written in place or appended.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "datafiles/NameFile.h"
#include "platform/Errors.h"
#include "support/Errors.h"
#include "support/Faults.h"
#include "support/TestContext.h"

namespace vorn {
namespace {

// Only the code, name, class and flag are set; every other field keeps its default.
NameRecord Named(const std::string& code, const std::string& name = "A NAME",
                 const std::string& cls = "   ", std::int16_t flag = 0) {
    NameRecord r;
    r.Code = code;
    r.Name = name;
    r.IndClass = cls;
    r.Flag = flag;
    return r;
}

// Joins the records into one file image, each encoded into exactly kNameRecordLength bytes.
std::string Encoded(const std::vector<NameRecord>& recs) {
    std::string b;
    for (const auto& r : recs) {
        std::string one(kNameRecordLength, '\0');
        EncodeNameRecord(r, one.data());
        b += one;
    }
    return b;
}

using test::ErrorOf;

// 120 records with the cases the lookups must tell apart.
std::vector<NameRecord> MarketOf120() {
    std::vector<NameRecord> recs;
    for (int n = 1; n <= 120; ++n) {
        char code[8];
        // "Q%03d  " always gives six characters, such as "Q007  " or "Q120  ", so the 8-byte
        // buffer holds them with the terminator.
        std::snprintf(code, sizeof code, "Q%03d  ", n);
        recs.push_back(Named(code));
    }
    // Index n - 1 holds record number n. The codes placed here give a duplicate NAB (10 and 50),
    // lower case (20), a leading blank (30), flag 1 (40), a padded name (60) and a slash (70).
    recs[7 - 1] = Named("BHP   ", "BHP LIMITED", "123");
    recs[10 - 1] = Named("NAB   ", "FIRST NAB", "201");
    recs[50 - 1] = Named("NAB   ", "SECOND NAB", "202");
    recs[20 - 1] = Named("abc   ", "SMALL LETTERS");
    recs[30 - 1] = Named(" CBA  ", "LEADING BLANK");
    recs[40 - 1] = Named("WBC   ", "TO BE REMOVED", "301", 1);
    recs[60 - 1] = Named("ANZ   ", "  NO CLASS  ");
    recs[70 - 1] = Named("A/B   ", "NOT A FILE NAME");
    return recs;
}

class NameFileTest : public ::testing::Test {
protected:
    NameFileTest() { tc.UseDefaultFolders(); }
    void WriteMarket() { tc.WriteFile(names, Encoded(MarketOf120())); }
    // FindCode takes its input from ctx.data.CurCode, so the code must be stored there before the
    // call.
    void Find(const std::string& code) {
        tc.ctx.data.CurCode = code;
        FindCode(tc.ctx);
    }
    test::TestContext tc;
    const std::string names = "C:\\vornwin\\data\\Names.dat";
};

TEST_F(NameFileTest, FindCodeFindsTheSixCharacterCode) {
    WriteMarket();
    Find("bhp");
    const auto& d = tc.ctx.data;
    // The typed "bhp" is stored upper-cased and padded to six characters. The record number counts
    // from 1, and the price file path is built in the data folder.
    EXPECT_EQ(d.CurCode, "BHP   ");
    EXPECT_EQ(d.CurRecNo, 7);
    EXPECT_EQ(d.DataFile, "C:\\vornwin\\data\\BHP.WDT");
    EXPECT_EQ(d.NameRec.Code, "BHP   ");
    EXPECT_EQ(d.NameCount, 120);
    EXPECT_TRUE(tc.messages.shown.empty());
    EXPECT_FALSE(tc.busy.IsBusy());
    // The busy state is switched at least twice and ends off.
    EXPECT_GE(tc.busy.changes, 2);
}

TEST_F(NameFileTest, FindCodeCases) {
    WriteMarket();
    struct Case {
        const char* typed;
        // 121 is one past the 120 records, which is what FindCode gives when nothing matches.
        int recNo;  // 121: not found
        const char* dataFile;
    } cases[] = {
        {"NAB", 10, "C:\\vornwin\\data\\NAB.WDT"},  // duplicates: the first
        {"WBC", 40, "C:\\vornwin\\data\\WBC.WDT"},  // marked for removal, still found
        {"abc", 121, ""},                           // stored in small letters
        {"CBA", 121, ""},                           // stored with a leading blank
        {"XYZ", 121, ""},
        {"A/B", 70, ""},  // found, but its code cannot name a file
    };
    for (const auto& c : cases) {
        tc.messages.shown.clear();
        // Set to "stale" so the test shows FindCode clears DataFile when the code is not found or
        // cannot name a file.
        tc.ctx.data.DataFile = "stale";
        Find(c.typed);
        EXPECT_EQ(tc.ctx.data.CurRecNo, c.recNo) << c.typed;
        EXPECT_EQ(tc.ctx.data.DataFile, c.dataFile) << c.typed;
        // A miss shows exactly one OK-only message under the application title.
        if (c.recNo == 121) {
            ASSERT_EQ(tc.messages.shown.size(), 1u) << c.typed;
            EXPECT_EQ(tc.messages.shown[0].text, "No File For That Name");
            EXPECT_EQ(tc.messages.shown[0].title, kAppTitle);
            EXPECT_EQ(tc.messages.shown[0].style, mb::OKOnly);
        } else {
            EXPECT_TRUE(tc.messages.shown.empty()) << c.typed;
        }
    }
}

TEST(NameCodeMapTest, FirstRecordOfEachTrimmedCode) {
    // Keys are trimmed codes with case kept. The second NAB adds no key, so 120 records give 119
    // keys.
    const NameCodeMap map(Encoded(MarketOf120()));
    EXPECT_EQ(map.size(), 119u);  // NAB twice
    const struct {
        const char* code;
        int recNo;
    } cases[] = {
        {"BHP", 7},  {" BHP  ", 7}, {"NAB", 10},  // duplicates: the first
        {"CBA", 30},                              // stored with a leading blank
        {"abc", 20}, {"ABC", 0},                  // case counts
        {"WBC", 40}, {"Q120", 120}, {"XYZ", 0},  {"", 0},
    };
    // A lookup trims its argument, and 0 means no record.
    for (const auto& c : cases) EXPECT_EQ(map.FirstRecordOf(c.code), c.recNo) << c.code;

    // Adding to a copy leaves map untouched, and an existing key keeps its first record number.
    NameCodeMap grown = map;
    grown.Add("NEW   ", 121);
    grown.Add("BHP", 121);  // a code already held keeps its first record
    EXPECT_EQ(grown.FirstRecordOf("NEW"), 121);
    EXPECT_EQ(grown.FirstRecordOf("BHP"), 7);
    // 95 bytes is less than one whole record, so the map stays empty.
    EXPECT_EQ(NameCodeMap(std::string(95, ' ')).size(), 0u);  // a part record holds none
}

TEST_F(NameFileTest, FindCodeTreatsAMissingNameFileAsEmptyAndLeavesItMissing) {
    Find("BHP");
    // A missing file counts as zero records, so the not-found number is 1, and the file is not
    // created.
    EXPECT_EQ(tc.ctx.data.CurRecNo, 1);
    EXPECT_EQ(tc.ctx.data.DataFile, "");
    EXPECT_EQ(tc.messages.Texts(), std::vector<std::string>{"No File For That Name"});
    EXPECT_FALSE(tc.Exists(names));
    EXPECT_FALSE(tc.busy.IsBusy());
}

TEST_F(NameFileTest, FindCodeNameComparesTrimmedUpperCasedCodes) {
    WriteMarket();
    struct Case {
        const char* code;
        const char* name;
        const char* cls;
    } cases[] = {
        {" bhp ", "BHP LIMITED", "123"},
        {"NAB", "FIRST NAB", "201"},
        {"CBA", "LEADING BLANK", "   "},
        {"anz", "NO CLASS", "   "},
        {"abc", "", ""},
        {"wbc", "TO BE REMOVED", "301"},
        {"ZZZ", "", ""},
    };
    // The typed code is trimmed and upper-cased, so "abc" misses the lower-case record while "CBA"
    // finds the one with a leading blank. Names come back trimmed and classes as stored. A miss
    // sets both outputs to empty.
    for (const auto& c : cases) {
        // Both outputs start as "x" so every case shows they are overwritten.
        std::string name = "x", cls = "x";
        FindCodeName(tc.ctx.fs(), tc.ctx.shell.ChtData, c.code, name, cls);
        EXPECT_EQ(name, c.name) << c.code;
        EXPECT_EQ(cls, c.cls) << c.code;
    }
    EXPECT_TRUE(tc.messages.shown.empty());
}

TEST_F(NameFileTest, FindCodeNameOnAMissingFile) {
    std::string name = "x", cls = "x";
    FindCodeName(tc.ctx.fs(), tc.ctx.shell.ChtData, "BHP", name, cls);
    EXPECT_EQ(name, "");
    EXPECT_EQ(cls, "");
    EXPECT_FALSE(tc.Exists(names));
}

TEST_F(NameFileTest, RewriteKeepsTheOldFileAsNamesBak) {
    const auto old = MarketOf120();
    // The old file is spelled NAMES.DAT. The rewrite replaces it rather than adding a second file,
    // and its old bytes go to names.bak.
    tc.WriteFile("C:\\vornwin\\data\\NAMES.DAT", Encoded(old));
    std::vector<NameRecord> sorted = {Named("ANZ   "), Named("BHP   ")};
    RewriteNameFile(tc.ctx.fs(), names, sorted);
    EXPECT_EQ(tc.ReadFile(names), Encoded(sorted));
    EXPECT_EQ(tc.ReadFile("C:\\vornwin\\data\\names.bak"), Encoded(old));
    // One name file, whatever the spelling.
    EXPECT_EQ(tc.ctx.fs().ListFiles("C:\\vornwin\\data\\*.dat").size(), 1u);
}

TEST_F(NameFileTest, FailedRewriteLeavesTheNameFileWhole) {
    WriteMarket();
    const std::string before = tc.ReadFile(names);
    // 2000 records × 96 bytes = 192,000 bytes, more than the 100,000-byte limit below.
    const std::vector<NameRecord> bigger(2000, Named("NEW   "));  // 192,000 bytes
    {
        // The backup (11,520 bytes) is written; the new content is not.
        test::FileSizeLimit limit(100000);
        // The backup of 120 × 96 = 11,520 bytes fits, and the new content does not. The result is
        // DiskFull with the name file unchanged.
        EXPECT_EQ(ErrorOf([&] { RewriteNameFile(tc.ctx.fs(), names, bigger); }), err::DiskFull);
    }
    EXPECT_EQ(tc.ReadFile(names), before);
    EXPECT_EQ(tc.ReadFile("C:\\vornwin\\data\\names.bak"), before);
    {
        test::RefusingFolder refuse(tc.Host("C:\\vornwin\\data"));
        // Some hosts cannot make a folder refuse writes, so the rest of the test is skipped there.
        if (!refuse.active()) GTEST_SKIP() << "this folder cannot be made to refuse writes";
        EXPECT_NE(ErrorOf([&] { RewriteNameFile(tc.ctx.fs(), names, bigger); }), 0);
    }
    EXPECT_EQ(tc.ReadFile(names), before);
}

TEST_F(NameFileTest, ReadOnlyNameFileIsKept) {
    WriteMarket();
    const std::string before = tc.ReadFile(names);
    // With only the owner's read permission left, both the rewrite and the append fail with
    // PermissionDenied.
    std::filesystem::permissions(tc.Host(names), std::filesystem::perms::owner_read);
    EXPECT_EQ(ErrorOf([&] { RewriteNameFile(tc.ctx.fs(), names, {Named("ANZ   ")}); }),
              err::PermissionDenied);
    EXPECT_EQ(ErrorOf([&] { AppendNameRecord(tc.ctx.fs(), names, Named("NEW   ")); }),
              err::PermissionDenied);
    EXPECT_EQ(tc.ReadFile(names), before);
}

TEST_F(NameFileTest, OversizedNameFileIsRefusedBeforeItIsRead) {
    // 6 GiB, sparse: reading it whole would take 6 GiB of memory.
    tc.WriteFile(names, "");
    // A 6 GiB sparse file: ReadNameFile, FindCode and FindCodeName all report Overflow before
    // reading it.
    std::filesystem::resize_file(tc.Host(names), std::uintmax_t{6} << 30);
    EXPECT_EQ(ErrorOf([&] { ReadNameFile(tc.ctx.fs(), names); }), err::Overflow);
    EXPECT_EQ(ErrorOf([&] { Find("BHP"); }), err::Overflow);
    std::string name, cls;
    EXPECT_EQ(ErrorOf([&] { FindCodeName(tc.ctx.fs(), tc.ctx.shell.ChtData, "BHP", name, cls); }),
              err::Overflow);
    // The largest file of 32,767 records still reads.
    std::filesystem::resize_file(tc.Host(names), 32767 * 96 + 95);
    EXPECT_EQ(ReadNameFile(tc.ctx.fs(), names).size(), 32767u);
}

TEST_F(NameFileTest, SingleRecordsInPlaceAndAppended) {
    WriteMarket();
    NameRecord r;
    ASSERT_TRUE(ReadNameRecord(tc.ctx.fs(), names, 7, r));
    r.Category = 42;
    WriteNameRecord(tc.ctx.fs(), names, 7, r);
    // The append returns the new record's number: the old count 120 plus 1.
    EXPECT_EQ(AppendNameRecord(tc.ctx.fs(), names, Named("NEW   ")), 121);
    auto all = ReadNameFile(tc.ctx.fs(), names);
    ASSERT_EQ(all.size(), 121u);
    EXPECT_EQ(all[6].Category, 42);
    EXPECT_EQ(all[120].Code, "NEW   ");
    // 120 × 96 + 90 is the start of the appended record's last six bytes, which are written as
    // blanks.
    EXPECT_EQ(tc.ReadFile(names).substr(120 * 96 + 90, 6), "      ");
}

}  // namespace
}  // namespace vorn
