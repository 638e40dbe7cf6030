// The adjustments' writers under a fault at every change they make to the
// disk: each failure is named and no success shown, every file stays whole,
// and the same command run again ends as one uninterrupted run.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "adjust/BulkRun.h"
#include "adjust/CodeChange.h"
#include "adjust/ManualAdjust.h"
#include "datafiles/Records.h"
#include "download/UpdateRun.h"
#include "download/UpdateStatus.h"
#include "platform/Messages.h"
#include "platform/TextFile.h"
#include "support/FileChangeFaults.h"
#include "support/RecordBytes.h"
#include "support/TestContext.h"
#include "support/WriterSweep.h"

namespace vorn {
namespace {

// Days first .. last of March 2004, every price `price`.
std::string March(int first, int last, float price) {
    std::string b;
    for (int d = first; d <= last; ++d)
        b += test::PriceDay(std::to_string(20040300 + d), price, price, price, price, 1000 + d);
    return b;
}

struct AdjustSweep : ::testing::Test {
    test::TestContext t{test::SweepParentFolder()};
    Context& ctx = t.ctx;
    std::string data;
    std::vector<std::string> status;

    AdjustSweep() {
        t.UseDefaultFolders();
        data = ctx.shell.ChtData;
    }
    test::SweptWriter Writer(std::string name, std::function<void()> run) {
        test::SweptWriter w;
        w.name = std::move(name);
        w.root = t.root();
        w.reset = [this] {
            t.messages.shown.clear();
            t.messages.answers.clear();
            t.notice.shows.clear();
            status.clear();
        };
        w.run = std::move(run);
        w.told = [this] {
            std::vector<std::string> all = t.messages.Texts();
            all.insert(all.end(), status.begin(), status.end());
            return all;
        };
        return w;
    }
};

TEST_F(AdjustSweep, ManualAdjustment) {
    t.WriteFile(data + "Names.dat", test::NameFileBytes({"BHP"}));
    t.WriteFile(data + "BHP.WDT", March(1, 5, 2));
    t.WriteFile(ctx.shell.ChtMiscFolder + "BHP.txt",
                "T,8,20040302,2.00,low,1\r\nT,8,20040305,2.50,high,1\r\n");
    auto w = Writer("manual adjustment", [this] {
        ManualAdjustState st;
        ShowFirstEligible(ctx, st);
        FindAdjustRecord(ctx, st, "20040304", "4/3/04");
        ApplyManualAdjustment(ctx, st, 0.8f, "bi1:4");
    });
    w.successes = {"Adjustments made to"};
    EXPECT_GE(test::SweepWriter(w), 10);
    // The uninterrupted run's result, as the sweep leaves it.
    EXPECT_EQ(test::PriceRecordAt(t.ReadFile(data + "BHP.WDT"), 1).Close, 1.6f);
    const std::string notes = t.ReadFile(ctx.shell.ChtMiscFolder + "BHP.txt");
    EXPECT_EQ(notes.substr(0, 20), "T,8,20040302,1.60,lo");
    EXPECT_NE(notes.find("T,8,20040305,2.50,high,"), std::string::npos);
}

// Under the whole-market service, with the indices' folder beside the
// equities' (the data folder). A bulk run makes many changes: each sweep runs
// as three tests, one over each third of them.
struct BulkSweep : AdjustSweep, ::testing::WithParamInterface<int> {
    const std::string idx = "C:\\wm\\idx\\";

    BulkSweep() {
        ctx.shell.DataService = 3;
        t.WriteFile("C:\\vornwin\\WMPaths.lst",
                    data + "\r\n" + idx +
                        "\r\nC:\\wm\\sfe\\\r\nC:\\wm\\ovs\\\r\nC:\\wm\\opt\\\r\n 0\r\nC:\\wm\\asx\\\r\n");
    }
    using Check = std::function<std::string(const std::map<std::string, std::string>&)>;

    // Sweeps MAKE ADJUSTMENTS over the list of these lines; `between`, when
    // given, runs between each fault and the run again.
    void Sweep(const std::string& name, const std::string& list, Check always = {},
               std::function<void()> between = {}) {
        t.WriteFile(data + "Adjust.Lst", list);
        auto w = Writer(name, [this] {
            AdjListFile file(AdjustListPath(data));
            std::vector<MaintenanceItem> rows = RowsToShow(file.Load(ctx.fs()));
            MakeAdjustments(ctx, file, rows, [this](const std::string& s) { status.push_back(s); });
        });
        w.successes = {"Adjustments completed"};
        w.always = std::move(always);
        w.between = std::move(between);
        w.slice = GetParam();
        w.slices = 3;
        // The list recording a failure: its rows whole, flag and reason aside.
        w.wholeAnyway = [list](const std::string& rel, const std::string& bytes) {
            if (rel.find("Adjust.Lst") == std::string::npos) return false;
            auto bare = [](std::string_view line) {
                MaintenanceItem item = ParseItemLine(line);
                item.Field(kFieldFlag).clear();
                item.Field(kFieldSpare10).clear();
                return FormatItemLine(item);
            };
            std::vector<std::string> known;
            for (const std::string& l : SplitLines(list)) known.push_back(bare(l));
            for (const std::string& l : SplitLines(bytes))
                if (std::find(known.begin(), known.end(), bare(l)) == known.end()) return false;
            return true;
        };
        EXPECT_GE(test::SweepWriter(w), 20);
    }

    // A check for every point of a sweep: the new code's price file (a path
    // under the data folder) holds either its own history or the merged one.
    std::function<std::string(const std::map<std::string, std::string>&)> NeverMissing(
        const std::string& path, const std::string& own, const std::string& merged) {
        const std::string rel = t.Host(path).lexically_relative(t.root()).generic_string();
        return [rel, own, merged](const std::map<std::string, std::string>& folder) -> std::string {
            const auto it = folder.find(rel);
            if (it == folder.end() || (it->second != own && it->second != merged))
                return "  the new code's price file holds neither its old nor its merged history\n";
            return {};
        };
    }

    // A check for every point of a sweep: every price record the folder
    // holds now (in price files, set-aside and merge files) is in one of
    // those files.
    Check EveryRecordKept() {
        auto records = [](const std::map<std::string, std::string>& folder) {
            std::set<std::string> out;
            for (const auto& [rel, bytes] : folder) {
                const std::string ext = UCase(std::filesystem::path(rel).extension().string());
                if (ext != ".WDT" && ext.rfind(".OLD", 0) != 0 && ext.rfind(".MRG", 0) != 0) continue;
                for (std::size_t i = 0; i + 50 <= bytes.size(); i += 50) out.insert(bytes.substr(i, 50));
            }
            return out;
        };
        return [start = records(test::FolderContents(t.root())),
                records](const std::map<std::string, std::string>& folder) -> std::string {
            const std::set<std::string> now = records(folder);
            for (const std::string& r : start)
                if (!now.count(r)) return "  the record of " + r.substr(0, 8) + " is in no file\n";
            return {};
        };
    }
};

TEST_P(BulkSweep, PriceAndNameEvents) {
    t.WriteFile(data + "Names.dat", test::NameFileBytes({"ABC", "DEF", "XYZ"}));
    for (const char* c : {"ABC", "DEF", "XYZ", "GHI"}) t.WriteFile(data + c + ".WDT", March(1, 5, 2));
    t.WriteFile(ctx.shell.ChtMiscFolder + "ABC.txt", "T,8,20040302,2.00,note,1\r\n");
    Sweep("bulk run of the price and name events",
          "NI,GHI,SUM,,Y,Ghi Mining,123,,,\r\n"
          "NL,ABC,SUM,,Y,Abc Holdings,456,,,\r\n"
          "BI,ABC,SUM,,Y,04MAR04,1,2,,\r\n"
          "SP,XYZ,SUM,,Y,04MAR04,-9,10,,\r\n"
          "DI,DEF,SUM,,Y,04MAR04,,,20,\r\n"
          "PC,ABC,SUM,,Y,05MAR04,C:250,,,\r\n"
          "EN,ABC,SUM,,Y,04MAR04,,,,\r\n"
          "BI,QQQ,SUM,,Y,04MAR04,1,2,,\r\n");
    // The uninterrupted run's result, as the sweep leaves it: the skipped row left.
    EXPECT_EQ(t.ReadFile(data + "Adjust.Lst"), "BI,QQQ,SUM,,N,04MAR04,1,2,,no price file,\r\n");
    EXPECT_EQ(t.ReadFile(ctx.shell.ChtMiscFolder + "ABC.txt").substr(0, 20), "T,8,20040302,1.33,no");
    EXPECT_EQ(test::PriceRecordAt(t.ReadFile(data + "ABC.WDT"), 1).Close, 1.3334f);
    EXPECT_EQ(test::PriceRecordAt(t.ReadFile(data + "DEF.WDT"), 1).Close, 1.8f);
    EXPECT_EQ(t.ReadFile(data + "Names.dat").size(), 4u * 96);
}

TEST_P(BulkSweep, CodeChangesAndRemovalsOverTwoFolders) {
    t.WriteFile(data + "Names.dat", test::NameFileBytes({"ABC", "OLD", "NEW"}));
    t.WriteFile(data + "OLD.WDT", March(1, 4, 1));
    t.WriteFile(data + "NEW.WDT", March(3, 5, 3));
    t.WriteFile(data + "SubListA.Dat", test::ChartListBytes({{1, "ABC"}, {3, "NEW"}}));
    t.WriteFile(data + "SubListZ.Dat", test::ChartListBytes({{3, "NEW"}, {2, "OLD"}, {1, "ABC"}}));
    t.WriteFile(idx + "Names.dat", test::NameFileBytes({"XAO", "XJO", "REN"}));
    t.WriteFile(idx + "REN.WDT", March(1, 5, 4));
    t.WriteFile(idx + "XJO.WDT", March(1, 5, 4));
    t.WriteFile(idx + "SubListA.Dat", test::ChartListBytes({{3, "REN"}, {1, "XAO"}}));
    const std::string merged = March(1, 3, 1) + March(4, 5, 3);
    Sweep("bulk run of code changes and removals",
          "NC,OLD,SUM,,Y,04MAR04,NEW,,,\r\n"
          "NC,REN,IDX,,Y,04MAR04,RNW,,,\r\n"
          "DC,XJO,IDX,,Y,04MAR04,,,,\r\n",
          NeverMissing(data + "NEW.WDT", March(3, 5, 3), merged));
    EXPECT_EQ(t.ReadFile(data + "Adjust.Lst"), "");
    EXPECT_EQ(t.ReadFile(data + "NEW.WDT"), merged);
    EXPECT_EQ(t.ReadFile(data + "OLD.OLD"), March(1, 4, 1));
    EXPECT_EQ(t.ReadFile(data + "NEW.OLD"), March(3, 5, 3));
    EXPECT_FALSE(t.Exists(data + "OLD.OLD1"));
    EXPECT_EQ(t.ReadFile(data + "Names.dat"), test::NameFileBytes({"ABC", "NEW"}));
    EXPECT_EQ(t.ReadFile(data + "SubListA.Dat"), test::ChartListBytes({{1, "ABC"}, {2, "NEW"}}));
    EXPECT_EQ(t.ReadFile(data + "SubListZ.Dat"), test::ChartListBytes({{2, "NEW"}, {1, "ABC"}}));
    EXPECT_EQ(t.ReadFile(idx + "RNW.WDT"), March(1, 5, 4));
    EXPECT_EQ(t.ReadFile(idx + "XJO.OLD"), March(1, 5, 4));
    EXPECT_EQ(t.ReadFile(idx + "Names.dat"), test::NameFileBytes({"XAO", "RNW"}));
    EXPECT_EQ(t.ReadFile(idx + "names.bak").size(), 3u * 96);
    EXPECT_EQ(t.ReadFile(idx + "SubListA.Dat"), test::ChartListBytes({{1, "XAO"}}));
    EXPECT_FALSE(t.Exists(data + kRebuildMarker));
    EXPECT_FALSE(t.Exists(idx + kRebuildMarker));
}

// A code change into a code that has a price file but no entry, then the new
// code's name and a removal: the old entry takes the new code and keeps its
// fields, the new code's file never goes missing while the histories merge,
// and the name of the new code waits for the change when it is cut short.
TEST_P(BulkSweep, CodeChangeIntoACodeWithoutAnEntryThenItsName) {
    std::string names = test::NameFileBytes({"BBB", "CCC", "DDD", "EEE", "FFF"});
    NameRecord ddd;
    DecodeNameRecord(names.data() + 2 * 96, ddd);
    ddd.Base = 1.5f;
    ddd.PctAbove = 7;
    ddd.BollBelow = 3;
    ddd.Category = 2;
    EncodeNameRecord(ddd, names.data() + 2 * 96);
    t.WriteFile(data + "Names.dat", names);
    t.WriteFile(data + "DDD.WDT", March(1, 4, 1));
    t.WriteFile(data + "AAA.WDT", March(3, 5, 3));
    t.WriteFile(data + "FFF.WDT", March(1, 5, 5));
    const std::string merged = March(1, 3, 1) + March(4, 5, 3);
    Sweep("bulk run of a code change, the new code's name and a removal",
          "NC,DDD,SUM,,Y,04MAR04,AAA,,,\r\n"
          "EN,AAA,SUM,,Y,04MAR04,,,,\r\n"
          "NL,AAA,SUM,,Y,renamed co,9,,,\r\n"
          "DC,FFF,SUM,,Y,04MAR04,,,,\r\n",
          NeverMissing(data + "AAA.WDT", March(3, 5, 3), merged));
    EXPECT_EQ(t.ReadFile(data + "Adjust.Lst"), "");
    EXPECT_EQ(t.ReadFile(data + "AAA.WDT"), merged);
    EXPECT_EQ(t.ReadFile(data + "AAA.OLD"), March(3, 5, 3));
    EXPECT_EQ(t.ReadFile(data + "DDD.OLD"), March(1, 4, 1));
    EXPECT_FALSE(t.Exists(data + "DDD.WDT"));
    EXPECT_FALSE(t.Exists(data + "AAA.MRG"));
    NameRecord renamed = ddd;
    renamed.Code = "AAA   ";
    renamed.Name = "RENAMED CO" + std::string(25, ' ');
    renamed.IndClass = "9  ";
    std::string expected = names.substr(0, 2 * 96) + std::string(96, ' ') + names.substr(3 * 96, 96);
    EncodeNameRecord(renamed, expected.data() + 2 * 96);
    EXPECT_EQ(t.ReadFile(data + "Names.dat"), expected);
    const std::string bak = t.ReadFile(data + "names.bak");
    ASSERT_EQ(bak.size(), 5u * 96);
    EXPECT_EQ(bak.substr(0, 4 * 96), expected);
    EXPECT_EQ(bak.substr(4 * 96, 2), std::string("\x09\x00", 2));  // FFF, flagged for removal
}

// Merge files left by earlier, abandoned changes into the new codes: the
// rows' own histories end in the new codes' files (by a rename in the data
// folder, by a merge in the indices'), the merge files left are kept aside.
TEST_P(BulkSweep, CodeChangesBesideMergeFilesLeftBefore) {
    t.WriteFile(data + "Names.dat", test::NameFileBytes({"BBB", "CCC"}));
    t.WriteFile(data + "BBB.WDT", March(1, 10, 1));
    t.WriteFile(data + "AAA.MRG", March(1, 5, 7));
    t.WriteFile(idx + "Names.dat", test::NameFileBytes({"REN", "RNW", "XAO"}));
    t.WriteFile(idx + "REN.WDT", March(1, 6, 4));
    t.WriteFile(idx + "RNW.WDT", March(5, 9, 5));
    t.WriteFile(idx + "RNW.MRG", March(1, 3, 9));
    Sweep("bulk run of code changes beside merge files left before",
          "NC,BBB,SUM,,Y,08MAR04,AAA,,,\r\n"
          "NC,REN,IDX,,Y,05MAR04,RNW,,,\r\n",
          EveryRecordKept());
    EXPECT_EQ(t.ReadFile(data + "Adjust.Lst"), "");
    EXPECT_EQ(t.ReadFile(data + "AAA.WDT"), March(1, 10, 1));
    EXPECT_EQ(t.ReadFile(data + "AAA.MRG1"), March(1, 5, 7));
    EXPECT_FALSE(t.Exists(data + "AAA.MRG"));
    EXPECT_FALSE(t.Exists(data + "BBB.WDT"));
    EXPECT_EQ(t.ReadFile(data + "Names.dat"), test::NameFileBytes({"AAA", "CCC"}));
    EXPECT_EQ(t.ReadFile(idx + "RNW.WDT"), March(1, 4, 4) + March(5, 9, 5));
    EXPECT_EQ(t.ReadFile(idx + "RNW.MRG1"), March(1, 3, 9));
    EXPECT_EQ(t.ReadFile(idx + "REN.OLD"), March(1, 6, 4));
    EXPECT_EQ(t.ReadFile(idx + "RNW.OLD"), March(5, 9, 5));
    EXPECT_FALSE(t.Exists(idx + "RNW.MRG"));
    EXPECT_EQ(t.ReadFile(idx + "Names.dat"), test::NameFileBytes({"RNW", "XAO"}));
}

// The next day's update between a fault at each change and the run again
// (the own service, one folder): the day it adds to the new code's file is
// merged with the rest when the merged file was made before it, and the
// folder ends as an uninterrupted run with the update after it or before it.
TEST_P(BulkSweep, CodeChangeWithTheNextDaysUpdateBetween) {
    ctx.shell.DataService = 1;
    const std::string dl = "C:\\vornwin\\download\\Out\\";
    ctx.shell.DownloadOutFolder = dl;
    t.WriteFile(data + "Names.dat", test::NameFileBytes({"AAA", "BBB", "CCC"}));
    t.WriteFile(data + "BBB.WDT", March(1, 10, 1));
    t.WriteFile(data + "AAA.WDT", March(8, 12, 3));
    t.WriteFile(data + "AAA.MRG", March(1, 5, 7));
    t.WriteFile(data + "SubListZ.Dat", test::ChartListBytes({{3, "CCC"}, {2, "BBB"}, {1, "AAA"}}));
    t.WriteFile(dl + "15MAR04.d", "AAA,20040315,3.5,3.5,3.5,3.5,5000,0\r\n");
    auto update = [this, dl] {
        NoUpdateStatus quiet;
        UpdateTally tally;
        UpdateWholeMarket(ctx, quiet, UpdateRequest{dl + "15MAR04.d", "15/3/04", false}, tally, 2004);
    };
    Sweep("bulk run of a code change with the next day's update between",
          "NC,BBB,SUM,,Y,08MAR04,AAA,,,\r\n", EveryRecordKept(), update);
    const std::string merged = March(1, 7, 1) + March(8, 12, 3);
    EXPECT_EQ(t.ReadFile(data + "AAA.WDT"), merged);
    EXPECT_EQ(t.ReadFile(data + "AAA.MRG1"), March(1, 5, 7));
    EXPECT_EQ(t.ReadFile(data + "SubListZ.Dat"), test::ChartListBytes({{2, "CCC"}, {1, "AAA"}}));
    update();
    const std::string now = t.ReadFile(data + "AAA.WDT");
    ASSERT_EQ(now.size(), merged.size() + 50);
    EXPECT_EQ(now.substr(0, merged.size()), merged);
    EXPECT_EQ(now.substr(merged.size(), 8), "20040315");
}

INSTANTIATE_TEST_SUITE_P(ThirdsOfTheChanges, BulkSweep, ::testing::Values(0, 1, 2));

TEST_F(AdjustSweep, CodeChangeThatCombinesTwoFiles) {
    t.WriteFile(data + "Names.dat", test::NameFileBytes({"AAA", "XYZ", "ABC"}));
    t.WriteFile(data + "XYZ.WDT", March(1, 4, 1));
    t.WriteFile(data + "ABC.WDT", March(4, 6, 2));
    auto w = Writer("code change combining two files",
                    [this] { ChangeCode(ctx, "XYZ", "ABC", [this](const std::string& s) { status.push_back(s); }); });
    w.successes = {"File converted and", "Files converted but", "The converted data file"};
    EXPECT_GE(test::SweepWriter(w), 5);
    EXPECT_EQ(t.ReadFile(data + "ABC.WDT"), March(1, 3, 1) + March(4, 6, 2));
    EXPECT_FALSE(t.Exists(data + "XYZ.WDT"));
    EXPECT_EQ(t.ReadFile(data + "Names.dat"), test::NameFileBytes({"AAA", "ABC", "ABC"}));
}

TEST_F(AdjustSweep, CodeChangeThatRenames) {
    t.WriteFile(data + "Names.dat", test::NameFileBytes({"AAA", "XYZ"}));
    t.WriteFile(data + "XYZ.WDT", March(1, 4, 1));
    auto w = Writer("code change renaming a file", [this] {
        t.messages.Answer(mb::Yes);
        ChangeCode(ctx, "XYZ", "ABC", [this](const std::string& s) { status.push_back(s); });
    });
    w.successes = {"Data file renamed and", "Data file renamed but"};
    EXPECT_GE(test::SweepWriter(w), 2);
    EXPECT_EQ(t.ReadFile(data + "ABC.WDT"), March(1, 4, 1));
    EXPECT_EQ(t.ReadFile(data + "Names.dat"), test::NameFileBytes({"AAA", "ABC"}));
}

}  // namespace
}  // namespace vorn
