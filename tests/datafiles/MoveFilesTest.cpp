// Moving a price file into another folder: the copy, the name-file step and
// the merge by date.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "datafiles/MoveFiles.h"
#include "datafiles/Records.h"
#include "platform/Messages.h"
#include "support/Faults.h"
#include "support/RecordBytes.h"
#include "support/TestContext.h"

namespace vorn {
namespace {

// Records on the given days ("yyyymmdd"), each with the close `mark`.
std::string Days(const std::vector<std::string>& dates, float mark) {
    std::string bytes;
    for (const std::string& d : dates) bytes += test::PriceDay(d, 0, 0, 0, mark, 7);
    return bytes;
}

// The first day of each month from `from` to `to` of 2024.
std::vector<std::string> Months(int from, int to) {
    std::vector<std::string> dates;
    for (int m = from; m <= to; ++m) dates.push_back("20240" + std::to_string(m) + "01");
    return dates;
}

// (date, close) of every record of a file.
std::vector<std::pair<std::string, float>> Content(const std::string& bytes) {
    std::vector<std::pair<std::string, float>> out;
    for (size_t i = 0; i + kPriceRecordLength <= bytes.size(); i += kPriceRecordLength) {
        PriceRecord r;
        DecodePriceRecord(bytes.data() + i, r);
        out.emplace_back(r.Date, r.Close);
    }
    return out;
}

struct MoveFilesTest : ::testing::Test {
    test::TestContext t;
    Context& ctx = t.ctx;
    const std::string src = "C:\\src", dst = "C:\\dst";
    std::vector<std::string> status;

    MoveFilesTest() {
        t.UseDefaultFolders();
        t.WriteFile(src + "\\Names.dat", test::NameRecordBytes("XYZ", 3, "Source XYZ"));
        t.WriteFile(dst + "\\other.txt", "");
    }
    void Move(const std::string& from = "C:\\src", const std::string& to = "C:\\dst") {
        MovePriceFile(ctx, from, to, "XYZ.WDT", [&](const std::string& s) { status.push_back(s); });
    }
};

TEST_F(MoveFilesTest, SameFolderIsRefused) {
    t.WriteFile(src + "\\XYZ.WDT", Days(Months(1, 2), 1));
    Move(src, " C:\\src ");
    EXPECT_EQ(t.messages.Texts(),
              std::vector<std::string>{"You have the same folder selected for both Source and "
                                       "Destination"});
    EXPECT_EQ(t.messages.shown[0].title, "Error");
    EXPECT_TRUE(status.empty());
    EXPECT_FALSE(t.busy.busy);
}

TEST_F(MoveFilesTest, CopyAddsTheCodeToTheDestinationsNameFile) {
    const std::string bytes = Days(Months(1, 3), 1);
    t.WriteFile(src + "\\XYZ.WDT", bytes);
    Move();
    EXPECT_EQ(t.ReadFile(dst + "\\XYZ.WDT"), bytes);
    EXPECT_EQ(t.ReadFile(dst + "\\Names.dat"), test::NameRecordBytes("XYZ", 3, "Source XYZ"));
    EXPECT_EQ(status, (std::vector<std::string>{"Merging Files", "COMPLETED"}));

    // Without a record in the source's name file: the default record.
    t.WriteFile(src + "\\Names.dat", test::NameRecordBytes("ABC", 4, "Other"));
    t.WriteFile(dst + "\\Names.dat", test::NameRecordBytes("ABC", 5, "Listed"));
    std::filesystem::remove(t.Host(dst + "\\XYZ.WDT"));
    Move();
    const std::string names = t.ReadFile(dst + "\\Names.dat");
    ASSERT_EQ(names.size(), 2u * kNameRecordLength);
    NameRecord r;
    DecodeNameRecord(names.data() + kNameRecordLength, r);
    EXPECT_EQ(r.Code, "XYZ   ");
    EXPECT_EQ(r.RecType, 4);
    EXPECT_EQ(r.Category, 1);
    EXPECT_EQ(r.Name, std::string(35, ' '));

    // A name file that lists the code stays as it is.
    std::filesystem::remove(t.Host(dst + "\\XYZ.WDT"));
    Move();
    EXPECT_EQ(t.ReadFile(dst + "\\Names.dat"), names);
}

TEST_F(MoveFilesTest, MergeByFirstAndLastDates) {
    using Rec = std::pair<std::string, float>;
    auto recs = [](int from, int to, float mark) {
        std::vector<Rec> out;
        for (const auto& d : Months(from, to)) out.emplace_back(d, mark);
        return out;
    };
    auto join = [](std::vector<Rec> a, const std::vector<Rec>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    struct Case {
        int a1, a2, b1, b2;  // months of the source (close 1) and the destination (close 2)
        std::vector<Rec> result;
        bool changed;
    };
    const Case cases[] = {
        // source Mar-Jun over destination Jan-May: destination before March, then the source
        {3, 6, 1, 5, join(recs(1, 2, 2), recs(3, 6, 1)), true},
        // source Jan-May over destination Mar-Jun: source before March, then the destination
        {1, 5, 3, 6, join(recs(1, 2, 1), recs(3, 6, 2)), true},
        // source starts earlier and ends on the same day: it replaces the destination
        {1, 6, 3, 6, recs(1, 6, 1), true},
        // the same range: nothing changes
        {3, 6, 3, 6, recs(3, 6, 2), false},
        // inside the destination: nothing changes
        {4, 5, 3, 6, recs(3, 6, 2), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.a1) + "-" + std::to_string(c.a2));
        const std::string old = Days(Months(c.b1, c.b2), 2);
        t.WriteFile(src + "\\XYZ.WDT", Days(Months(c.a1, c.a2), 1));
        t.WriteFile(dst + "\\xyz.wdt", old);
        std::filesystem::remove(t.Host(dst + "\\XYZ.OLD"));
        status.clear();
        Move();
        EXPECT_EQ(Content(t.ReadFile(dst + "\\XYZ.WDT")), c.result);
        EXPECT_EQ(t.Exists(dst + "\\XYZ.OLD"), c.changed);
        if (c.changed) {
            EXPECT_EQ(t.ReadFile(dst + "\\XYZ.OLD"), old);
        }
        EXPECT_EQ(status.back(), "COMPLETED");
        EXPECT_EQ(ctx.fs().ListFiles(dst + "\\*.tmp"), std::vector<std::string>{});
    }
    EXPECT_TRUE(t.messages.shown.empty());
}

TEST_F(MoveFilesTest, EmptyFilesAndAFullDisk) {
    const std::string full = Days(Months(1, 6), 1);
    // An empty destination takes the source; an empty source changes nothing.
    t.WriteFile(src + "\\XYZ.WDT", full);
    t.WriteFile(dst + "\\XYZ.WDT", "");
    Move();
    EXPECT_EQ(t.ReadFile(dst + "\\XYZ.WDT"), full);
    t.WriteFile(src + "\\XYZ.WDT", "");
    Move();
    EXPECT_EQ(t.ReadFile(dst + "\\XYZ.WDT"), full);

    // A full disk: the copy is refused and the destination keeps its history.
    const std::string longer = Days(Months(1, 9), 3);
    t.WriteFile(src + "\\XYZ.WDT", longer);
    std::filesystem::remove(t.Host(dst + "\\XYZ.WDT"));
    status.clear();
    {
        test::FileSizeLimit limit(200);
        Move();
    }
    EXPECT_EQ(t.messages.Texts().back(), "Cannot copy - destination disk is full");
    EXPECT_EQ(t.messages.shown.back().title, "Copy Error");
    EXPECT_EQ(status, (std::vector<std::string>{"Merging Files", ""}));
    EXPECT_FALSE(t.Exists(dst + "\\XYZ.WDT"));

    t.WriteFile(dst + "\\XYZ.WDT", full);
    {
        test::FileSizeLimit limit(400);
        Move();
    }
    EXPECT_EQ(t.messages.Texts().back(), "Cannot copy - destination disk is full");
    EXPECT_EQ(t.ReadFile(dst + "\\XYZ.WDT"), full);
    EXPECT_FALSE(t.busy.busy);
}

}  // namespace
}  // namespace vorn
