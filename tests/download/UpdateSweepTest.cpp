// The update of three downloaded days, and of one day with bulletins, made
// to fail at each change of the disk in turn, and ended just before each
// change as by a power cut: every file stays as it was or as the update
// leaves it, record by record; a failure is named; and the update run again,
// with nothing failing, ends in the very folder tree an uninterrupted update
// leaves: each bulletin's items once in the maintenance list, a day whose
// prices were done not merged again, and an older merged file of the first
// day replaced only by that day's merged file (kept where the day is
// cancelled).

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <ostream>
#include <set>

#include "download/DownloadedFileNames.h"
#include "download/UnfinishedDay.h"
#include "download/UpdateRun.h"
#include "download/UpdateStatus.h"
#include "platform/FileSystem.h"
#include "platform/Text.h"
#include "support/FileChangeFaults.h"
#include "support/RecordBytes.h"
#include "support/TestContext.h"
#include "support/WriterSweep.h"

namespace vorn {
namespace {

namespace fsys = std::filesystem;
using Tree = std::map<std::string, std::string>;

// The stage and step lines the update showed.
struct StatusLines : IUpdateStatus {
    std::vector<std::string> stages, steps;
    void Show(StatusLine line, const std::string& text) override {
        if (line == StatusLine::Stage) stages.push_back(text);
        if (line == StatusLine::Step) steps.push_back(text);
    }
    void SetProgressRange(int, int) override {}
    void SetProgress(int) override {}
    void ShowProgress(bool) override {}
};

const char* const kDl = "C:\\vornwin\\download\\Out\\";
const char* const kDays[] = {"15SEP98", "16SEP98", "17SEP98"};

std::string Line(const std::string& code, const char* ymd, float close, int eighth = 0) {
    char c[32];
    std::snprintf(c, sizeof c, "%g", close);
    return code + "," + ymd + "," + c + "," + c + "," + c + "," + c + ",1000," +
           std::to_string(eighth) + "\r\n";
}

// A folder of shares stored up to 14 September 1998.
void Stored(test::TestContext& t, const std::string& folder,
            const std::vector<std::string>& codes) {
    for (const auto& code : codes)
        t.WriteFile(folder + code + ".WDT", test::PriceDay("19980911", 2, 2, 2, 2, 10) +
                                                test::PriceDay("19980914", 3, 3, 3, 3, 10));
    t.WriteFile(folder + "Names.dat", test::NameFileBytes(codes));
}

// The own service's days: new securities, corrected volumes, a share that
// trades on none of them (the own service writes no no-trade days).
void OwnServiceDays(test::TestContext& t) {
    t.ctx.shell.DataService = 1;
    Stored(t, t.ctx.shell.ChtData, {"BHP", "QUIET"});
    const std::string dl = kDl;
    t.WriteFile(dl + "15SEP98.d", Line("BHP", "19980915", 4, 77) + Line("NEW", "19980915", 1));
    t.WriteFile(dl + "16SEP98.d", Line("NEW", "19980916", 2) + Line("BHP", "19980916", 4.5f));
    t.WriteFile(dl + "17SEP98.d", Line("BHP", "19980917", 5, 99));
}

// The whole-market service: per day an equities package (new securities by
// their fourth character, no-trade days), the options package on the first
// day (an option expiring on that day is marked).
void WholeMarketDays(test::TestContext& t) {
    auto& s = t.ctx.shell;
    s.DataService = 3;
    const std::string wm = "C:\\wm\\";
    const char* folders[] = {"equities", "indices", "futures", "overseas", "options", "", "asx"};
    std::string paths;
    for (int i = 0; i < 7; ++i) {
        if (i == 5) {
            paths += " 0\r\n";
            continue;
        }
        paths += wm + folders[i] + "\\\r\n";
        fsys::create_directories(t.Host(wm + folders[i] + "\\"));
    }
    t.WriteFile(s.System + "WMPaths.lst", paths);
    Stored(t, wm + "equities\\", {"BHP", "QUIET"});
    const char* ymd[] = {"19980915", "19980916", "19980917"};
    const char* news[] = {"NEWWXA", "", "NEW"};
    for (int d = 0; d < 3; ++d) {
        const std::string stem = std::string(kDl) + kDays[d];
        t.WriteFile(stem + ".d", "");
        t.WriteFile(stem + ".dsu", Line("BHP", ymd[d], 4.0f + d) +
                                       (*news[d] ? Line(news[d], ymd[d], 1) : std::string()));
    }
    t.WriteFile(std::string(kDl) + "15SEP98.dop", "XYZ,19980901,1,1,1,1,1,14,C\r\n");
}

// One own-service day with bulletins: two taken, an empty one, one taken
// before; the maintenance list holds an item already.
const char* const kIn = "C:\\vornwin\\download\\In\\";
const char* const kListed =
    "EN,QQQ,,,,,,,,,\r\nBI,BHP,15SEP98,,N,15SEP98,1,4\r\nNL,XYZ,15SEP98,,Y,XYZ EXP LTD ,001\r\n"
    "DC,OLD,15SEP98,,Y,\r\n";
void DayWithBulletins(test::TestContext& t, int service) {
    auto& s = t.ctx.shell;
    std::string folder = s.ChtData;
    if (service == 3) {
        WholeMarketDays(t);
        for (const char* d : {"16SEP98", "17SEP98"})
            for (const char* ext : {".d", ".dsu"}) fsys::remove(t.Host(kDl + std::string(d) + ext));
        fsys::remove(t.Host(kDl + std::string("15SEP98.dop")));
        folder = "C:\\wm\\equities\\";
    } else {
        s.DataService = 1;
        Stored(t, s.ChtData, {"BHP"});
        t.WriteFile(kDl + std::string("15SEP98.d"),
                    Line("BHP", "19980915", 4, 77) + Line("NEW", "19980915", 1));
    }
    s.DownloadInFolder = kIn;
    s.DownloadOutFolder = kDl;
    const std::string in = kIn, out = kDl;
    t.WriteFile(in + "15SEP98.Asx.Btn",
                "BI,BHP,ASX.STK,,N,15SEP98,1,4\r\nNI,ABC,SUM,,N,DELETE THIS,001\r\n"
                "NL,XYZ,SUM,,N,XYZ EXPLORATION LIMITED,001\r\n");
    t.WriteFile(in + "15SEP98.Sfe.Btn", "");
    t.WriteFile(in + "15SEP98.Wcm.Btn", "DI,OVS1,WCM.OVS,,N,15SEP98,,,3\r\n");
    t.WriteFile(out + "15SEP98.Wcm.Btx", "DI,OVS1,WCM.OVS,,N,15SEP98,,,3\r\n");
    t.WriteFile(in + "15SEP98.Btn", "DC,OLD,SUM,,N,\r\n");
    t.WriteFile(folder + "Adjust.Lst", "EN,QQQ,,,,,,,,,\r\n");
}

// The update window's "Update All" over the listed days, oldest first: it
// stops at a day that ends the run or is left unfinished.
void UpdateAll(Context& ctx, StatusLines& status) {
    std::vector<std::string> names;
    for (auto& n : ctx.fs().ListFiles(std::string(kDl) + "*.D"))
        if (IsStandardDownloadName(n)) names.push_back(n);
    const auto entries = SortedListEntries(names, 2026);
    UpdateTally tally;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const UpdateRequest request{kDl + Trim(entries[i]),
                                    DownloadDateOf(entries[i], "20260101"),
                                    i + 1 < entries.size()};
        const UpdateRunResult r = UpdateWholeMarket(ctx, status, request, tally, 2026);
        if (r.ended || r.unfinished) return;
    }
}

// Record files compare record by record; any other file whole.
int RecordLengthOf(const std::string& path) {
    const std::string up = UCase(path);
    if (up.size() > 4 && up.substr(up.size() - 4) == ".WDT") return 50;
    if (up.size() > 9 && up.substr(up.size() - 9) == "NAMES.DAT") return 96;
    return 0;
}

// What the files may hold at any moment of the update: each file as it
// stood before one of the uninterrupted update's changes or after its last,
// and each record of a record file as it stood at its place at one of those
// moments.
struct Moments {
    std::map<std::string, std::set<std::string>> files;
    std::map<std::string, std::vector<std::set<std::string>>> records;
    std::set<std::string> sometimesMissing;

    void Add(const Tree& tree) {
        for (const auto& [path, bytes] : tree) {
            files[path].insert(bytes);
            if (const int len = RecordLengthOf(path)) {
                auto& at = records[path];
                if (at.size() < bytes.size() / len) at.resize(bytes.size() / len);
                for (std::size_t n = 0; n < bytes.size() / len; ++n)
                    at[n].insert(bytes.substr(n * len, len));
            }
        }
    }
    void AddMissing(const Tree& tree) {
        for (const auto& [path, bytes] : files)
            if (!tree.count(path)) sometimesMissing.insert(path);
    }

    // Files torn or mixed from records of no moment ("" when none). A mark
    // of an unfinished day is a file of its own; a temporary file of a
    // rewrite stays only where the update was ended.
    std::string Torn(const Tree& found, bool killed) const {
        std::string out;
        for (const auto& [path, bytes] : found) {
            const auto f = files.find(path);
            if (f != files.end() && f->second.count(bytes)) continue;
            if (IsUnfinishedDayMark(bytes)) continue;
            if (killed && IsRewriteTemporaryName(fsys::path(path).filename().string())) continue;
            const int len = RecordLengthOf(path);
            const auto r = records.find(path);
            bool whole = len > 0 && r != records.end() && bytes.size() % len == 0 &&
                         bytes.size() / len <= r->second.size();
            for (std::size_t n = 0; whole && n < bytes.size() / len; ++n)
                whole = r->second[n].count(bytes.substr(n * len, len)) > 0;
            if (!whole) out += "  torn: " + path + "\n";
        }
        for (const auto& [path, all] : files)
            if (!found.count(path) && !sometimesMissing.count(path))
                out += "  gone: " + path + "\n";
        return out;
    }
};

// The tree just before each change of an uninterrupted update (what a
// process ended there leaves), and whether the day's mark said then that its
// prices were done.
std::vector<Tree>* recordedTrees = nullptr;
Moments* recording = nullptr;
fsys::path recordedRoot;
int recordedChanges = 0;
const FileSystem* recordedFs = nullptr;
std::string recordedMark;
std::vector<bool>* recordedPricesDone = nullptr;
void RecordMoment(FileChange, const fsys::path&) {
    ++recordedChanges;
    const Tree tree = test::FolderContents(recordedRoot);
    recording->Add(tree);
    recording->AddMissing(tree);
    recordedTrees->push_back(tree);
    recordedPricesDone->push_back(UnfinishedDay::Read(*recordedFs, recordedMark).PricesDone());
}

// The name a message gives the file of a failed change: a rewrite's
// temporary file stands for the file rewritten, a folder flushed for the
// files in it.
std::string NamedAs(const fsys::path& failed) {
    std::string name = failed.filename().string();
    if (fsys::is_directory(failed)) return name + "\\";
    if (IsRewriteTemporaryName(name)) name = name.substr(1, name.find(".vorntmp-") - 1);
    return name;
}

// The tree with the random part of rewrites' temporary names left out.
Tree TemporariesAlike(const Tree& tree) {
    Tree out;
    for (const auto& [path, bytes] : tree) {
        const std::size_t mark = path.rfind(".vorntmp-");
        out[mark == std::string::npos ? path : path.substr(0, mark + 9)] = bytes;
    }
    return out;
}

// Beside the first day, its file merged before ("15SEP98.dX"); the day
// merged again, or its stored day kept by Cancel at the question.
enum class Older { None, Replaced, KeptByCancel };

struct Scenario {
    int service;
    bool bulletins;  // one day with bulletins, else three days
    Older older = Older::None;
};
void PrintTo(const Scenario& s, std::ostream* os) {
    *os << "service " << s.service << (s.bulletins ? ", one day with bulletins" : ", three days")
        << (s.older == Older::None       ? ""
            : s.older == Older::Replaced ? ", an older merged file"
                                         : ", cancelled beside an older merged file");
}

const char* const kOlderDay = "BHP,19980915,3,3,3,3,10,0\r\n";

struct UpdateSweepTest : ::testing::TestWithParam<Scenario> {
    // In memory where it can be: the sweep flushes many files.
    test::TestContext t{test::SweepParentFolder()};
    Context& ctx = t.ctx;
    const int service = GetParam().service;
    const bool bulletins = GetParam().bulletins;
    const bool cancel = GetParam().older == Older::KeptByCancel;
    Tree before, after;
    Moments moments;
    int changes = 0;
    // [k - 1]: the tree before change k; the day's prices were done then.
    std::vector<Tree> treeBefore;
    std::vector<bool> pricesDoneBefore;

    UpdateSweepTest() {
        t.UseDefaultFolders();
        fsys::create_directories(t.Host(kDl));
        if (bulletins)
            DayWithBulletins(t, service);
        else if (service == 3)
            WholeMarketDays(t);
        else
            OwnServiceDays(t);
        if (GetParam().older != Older::None) {
            t.WriteFile(std::string(kDl) + "15SEP98.dX", kOlderDay);
            if (cancel) {
                // The day stored already: the question, answered Cancel.
                t.WriteFile(t.ctx.shell.ChtData + "BHP.WDT",
                            t.ReadFile(t.ctx.shell.ChtData + "BHP.WDT") +
                                test::PriceDay("19980915", 3, 3, 3, 3, 10));
                t.messages.onMessage = [this](const test::ScriptedMessages::Shown& m) {
                    if ((m.style & 7) == mb::OKCancel) t.messages.Answer(mb::Cancel);
                };
            }
        }
        before = test::FolderContents(t.root());
    }

    // The uninterrupted update: its changes counted, its moments recorded.
    void RunUninterrupted() {
        moments.Add(before);
        recording = &moments;
        recordedRoot = t.root();
        recordedChanges = 0;
        recordedFs = &ctx.fs();
        recordedMark = std::string(kDl) + (service == 3 ? "15SEP98.d" : "15SEP98.dX");
        recordedPricesDone = &pricesDoneBefore;
        recordedTrees = &treeBefore;
        const FileChangeWatcher previous = SetFileChangeWatcher(&RecordMoment);
        StatusLines status;
        UpdateAll(ctx, status);
        SetFileChangeWatcher(previous);
        changes = recordedChanges;
        after = test::FolderContents(t.root());
        moments.Add(after);
        moments.AddMissing(after);
        moments.AddMissing(before);
        ASSERT_EQ(status.stages.back(), "FINISHED");
        ASSERT_EQ(t.messages.shown.size(), cancel ? 1u : 0u);
        ASSERT_EQ(after.count(bulletins ? "c/vornwin/download/Out/15SEP98.d"
                                        : "c/vornwin/download/Out/17SEP98.d"),
                  cancel ? 1u : 0u);  // merged
        if (GetParam().older != Older::None) {
            const std::string& merged = after.at("c/vornwin/download/Out/15SEP98.dX");
            ASSERT_EQ(merged, cancel ? kOlderDay : before.at("c/vornwin/download/Out/15SEP98.d"));
            ASSERT_FALSE(after.count("c/vornwin/download/Out/15SEP98.dX.old"));
        }
        if (bulletins) {
            ASSERT_EQ(
                after.at(service == 3 ? "c/wm/equities/Adjust.Lst" : "c/vornwin/data/Adjust.Lst"),
                kListed);
            ASSERT_TRUE(after.count("c/vornwin/download/Out/15SEP98.Btx"));
            ASSERT_FALSE(after.count("c/vornwin/download/Out/15SEP98.Sfe.Btx"));
        }
    }

    // The tree as it was before the update (or `to`); the program as it starts.
    void Restore() { Restore(before); }
    void Restore(const Tree& to) {
        const Tree now = test::FolderContents(t.root());
        for (auto it = now.rbegin(); it != now.rend(); ++it)
            if (!to.count(it->first)) fsys::remove_all(t.root() / it->first);
        for (const auto& [path, bytes] : to) {
            const auto it = now.find(path);
            if (path.back() == '/')
                fsys::create_directories(t.root() / path);
            else if (it == now.end() || it->second != bytes)
                WriteHost(t.root() / path, bytes);
        }
        t.UseDefaultFolders();
        t.messages.shown.clear();
    }
    static void WriteHost(const fsys::path& p, const std::string& bytes) {
        fsys::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary | std::ios::trunc) << bytes;
    }

    // The next start of the program clears the temporaries a killed rewrite
    // left, and the update runs again: it ends in the uninterrupted update's
    // tree without asking anything (a cancelled day asks again). A day whose
    // prices were done before change k is not merged again.
    void RunAgainEndsAsUninterrupted(int k) {
        for (const std::string f :
             {"C:\\vornwin\\data\\", kDl, "C:\\wm\\equities\\", "C:\\wm\\options\\"})
            RemoveStaleTemporaries(ctx.fs(), f);
        t.UseDefaultFolders();
        t.messages.shown.clear();
        StatusLines status;
        UpdateAll(ctx, status);
        EXPECT_EQ(status.stages.empty() ? "" : status.stages.back(), "FINISHED");
        EXPECT_EQ(test::FolderDifferences(after, test::FolderContents(t.root())), "");
        EXPECT_EQ(t.messages.shown.size(), cancel ? 1u : 0u)
            << ::testing::PrintToString(t.messages.Texts());
        if (bulletins && pricesDoneBefore[std::size_t(k - 1)]) {
            for (const auto& s : status.steps) EXPECT_NE(s, " Data OK - updating");
        }
    }
};

TEST_P(UpdateSweepTest, AFailedChangeIsNamedAndTheNextUpdateFinishesTheDays) {
    RunUninterrupted();
    ASSERT_GE(changes, 15);
    for (int k = 1; k <= changes; ++k) {
        SCOPED_TRACE("change " + std::to_string(k));
        Restore();
        StatusLines status;
        std::string failed;
        {
            test::FailingFileChange fail(k);
            UpdateAll(ctx, status);
            ASSERT_TRUE(fail.failed());
            failed = NamedAs(fail.failedPath());
        }
        EXPECT_EQ(moments.Torn(test::FolderContents(t.root()), false), "");
        // The failure is named, and nothing says the update is done.
        bool named = false;
        for (const auto& m : t.messages.shown)
            named = named || m.text.find(failed) != std::string::npos;
        EXPECT_TRUE(named) << failed;
        EXPECT_EQ(status.stages.back(), "NOT FINISHED");
        for (const auto& s : status.steps)
            EXPECT_EQ(s.find(" Data files updated"), std::string::npos) << s;
        RunAgainEndsAsUninterrupted(k);
    }
}

TEST_P(UpdateSweepTest, AnUpdateEndedAtAnyChangeIsFinishedByTheNext) {
    RunUninterrupted();
    // A process is ended at every change of the days without bulletins; with
    // bulletins at every tenth and the last, each leaving the tree before
    // that change, which then stands for the process ended at the others (a
    // fork a change would take the sweep from seconds to many).
    for (int k = 1; k <= changes; ++k) {
        SCOPED_TRACE("killed before change " + std::to_string(k));
        Restore();
        if (!bulletins || k % 10 == 0 || k == changes) {
            ASSERT_TRUE(test::RunKilledAtChange(k, [&] {
                StatusLines status;
                UpdateAll(ctx, status);
            }));
            if (bulletins) {
                EXPECT_EQ(test::FolderDifferences(TemporariesAlike(treeBefore[std::size_t(k - 1)]),
                                                  TemporariesAlike(test::FolderContents(t.root()))),
                          "");
            }
        } else {
            Restore(treeBefore[std::size_t(k - 1)]);
        }
        EXPECT_EQ(moments.Torn(test::FolderContents(t.root()), true), "");
        RunAgainEndsAsUninterrupted(k);
    }
}

INSTANTIATE_TEST_SUITE_P(Services, UpdateSweepTest,
                         ::testing::Values(Scenario{1, false}, Scenario{3, false},
                                           Scenario{1, true}, Scenario{3, true},
                                           Scenario{1, false, Older::Replaced},
                                           Scenario{1, true, Older::Replaced},
                                           Scenario{1, true, Older::KeptByCancel}),
                         [](const auto& info) {
                             const Older older = info.param.older;
                             return "Service" + std::to_string(info.param.service) +
                                    (info.param.bulletins ? "Bulletins" : "") +
                                    (older == Older::None       ? ""
                                     : older == Older::Replaced ? "OlderDayFile"
                                                                : "CancelledBesideOlderDayFile");
                         });

}  // namespace
}  // namespace vorn
