// The name file's writers under a fault at every change they make to the
// disk: the grid's sort and save, and the check against the price files.
// Each failure is named and no success shown, every file stays whole, and
// the same command run again ends as one uninterrupted run (so "names.bak"
// holds the file before the save, not the saved one).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "datafiles/NameFile.h"
#include "datafiles/RecordIO.h"
#include "names/MemoryNameGrid.h"
#include "names/NameData.h"
#include "names/NameRows.h"
#include "support/RecordBytes.h"
#include "support/TestContext.h"
#include "support/WriterSweep.h"

namespace vorn {
namespace {

NameRecord Rec(const std::string& code, int cat) {
    NameRecord r;
    r.Code = PadField(code, 6);
    r.RecType = 4;
    r.Category = static_cast<std::int16_t>(cat);
    r.Name = PadField(code + " LTD", 35);
    return r;
}

struct NameSweep : ::testing::Test {
    test::TestContext t{test::SweepParentFolder()};
    Context& ctx = t.ctx;
    std::string data, path;

    NameSweep() {
        t.UseDefaultFolders();
        data = ctx.shell.ChtData;
        path = NameFilePath(data);
    }
    test::SweptWriter Writer(std::string name, std::function<void()> run) {
        test::SweptWriter w;
        w.name = std::move(name);
        w.root = t.root();
        w.run = std::move(run);
        w.told = [this] {
            std::vector<std::string> all = t.messages.Texts();
            for (const auto& n : t.notice.shows) all.push_back(n.text);
            return all;
        };
        return w;
    }
    std::vector<std::string> Codes(const std::string& file) {
        std::vector<std::string> out;
        for (const NameRecord& r : ReadNameFile(ctx.fs(), file)) out.push_back(Trim(r.Code));
        return out;
    }
};

TEST_F(NameSweep, GridSortAndSave) {
    RewriteRecords(ctx.fs(), path, std::vector<NameRecord>{Rec("CCC", 3), Rec("AAA", 1),
                                                            Rec("DDD", 4), Rec("BBB", 2)});
    std::remove(t.Host(data + "names.bak").c_str());
    t.WriteFile(data + "SubListA.Dat", test::ChartListBytes({{1, "CCC   "}, {4, "BBB   "}}));
    t.WriteFile(data + "SubListZ.Dat", test::ChartListBytes({{4, "BBB   "}, {1, "CCC   "}}));
    const std::string before = t.ReadFile(path);
    test::MemoryNameGrid grid;
    NameFormState state;
    auto w = Writer("name grid sort and save", [&] {
        state.SortMode = 2;
        SortNames(ctx, grid, state);
        SaveNames(ctx, grid, state);
    });
    // The grid as loaded and edited; the edits mean the same on the saved file.
    w.reset = [&] {
        t.messages.shown.clear();
        t.notice.shows.clear();
        grid = {};
        state = {};
        ShowNames(ctx, grid, state);
        for (NameGridRow& r : grid.rows)
            if (r.Cell(namecol::Code) == "BBB") r.Cell(namecol::Name) = "BBB RENAMED";
    };
    // After a failure the user saves again from the grid as it stands.
    w.again = [&] {
        SortNames(ctx, grid, state);
        SaveNames(ctx, grid, state);
    };
    w.successes = {"Saved"};
    EXPECT_GE(test::SweepWriter(w), 10);
    EXPECT_EQ(t.ReadFile(data + "names.bak"), before);
    EXPECT_EQ(Codes(path), (std::vector<std::string>{"AAA", "BBB", "CCC", "DDD"}));
    EXPECT_EQ(Trim(ReadNameFile(ctx.fs(), path)[1].Name), "BBB RENAMED");
    EXPECT_EQ(t.ReadFile(data + "SubListA.Dat"),
              test::ChartListBytes({{3, "CCC   "}, {2, "BBB   "}}));
    // The scan results follow in their own order.
    EXPECT_EQ(t.ReadFile(data + "SubListZ.Dat"),
              test::ChartListBytes({{2, "BBB   "}, {3, "CCC   "}}));
}

TEST_F(NameSweep, CheckAgainstThePriceFiles) {
    RewriteRecords(ctx.fs(), path, std::vector<NameRecord>{Rec("BBB", 5), Rec("GONE1", 1),
                                                            Rec("AAA", 3), Rec("GONE2", 2)});
    for (const char* c : {"AAA", "BBB", "NEWC", "NEWD"}) t.WriteFile(data + c + ".WDT", "");
    t.WriteFile(data + "SubListA.Dat", test::ChartListBytes({{1, "BBB   "}, {3, "AAA   "}}));
    const std::string before = t.ReadFile(path);
    NameDataView view;
    view.ask = [](const std::string&, const std::string&) { return yestoall::YesToAll; };
    view.removalLabel = [](bool) {};
    view.addLabel = [](bool) {};
    view.showCode = [](const std::string&) {};
    auto w = Writer("name file check", [&] { CheckNameDataFiles(ctx, view); });
    w.reset = [this] { t.messages.shown.clear(); };
    w.successes = {" Checking complete "};
    EXPECT_GE(test::SweepWriter(w), 10);
    // Flagged entries dropped in category order, the new ones added at the end.
    EXPECT_EQ(Codes(path), (std::vector<std::string>{"AAA", "BBB", "NEWC", "NEWD"}));
    std::string flagged = before;
    flagged[96] = flagged[3 * 96] = 1;
    EXPECT_EQ(t.ReadFile(data + "names.bak"), flagged);
    EXPECT_EQ(t.ReadFile(data + "SubListA.Dat"),
              test::ChartListBytes({{2, "BBB   "}, {1, "AAA   "}}));
}

}  // namespace
}  // namespace vorn
