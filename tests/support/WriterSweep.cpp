#include "support/WriterSweep.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>

#include "platform/Errors.h"
#include "platform/FileChanges.h"
#include "platform/FileSystem.h"
#include "platform/Text.h"
#include "platform/TextFile.h"
#include "support/FileChangeFaults.h"

namespace vorn::test {

namespace fs = std::filesystem;

namespace {

using Contents = std::map<std::string, std::string>;

// The uninterrupted run as the sweep watches it: the folder before each of
// its changes (what a process killed just before that change leaves), and
// every version of every file it went through.
struct Watched {
    fs::path root;
    std::vector<Contents> before;  // [k - 1]: the folder just before change k
    std::map<std::string, std::set<std::string>> versions;
};
Watched* watching = nullptr;

void Note(Watched& w, const Contents& c) {
    for (const auto& [rel, bytes] : c) w.versions[rel].insert(bytes);
}

void Watch(FileChange, const fs::path&) {
    watching->before.push_back(FolderContents(watching->root));
    Note(*watching, watching->before.back());
}

std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

std::string FileNameOf(const std::string& rel) {
    return fs::path(rel).filename().string();
}

// The length of the records of a file by its name; 0 for a text file.
int RecordLengthOf(const std::string& rel) {
    const std::string name = Lower(FileNameOf(rel));
    const std::string ext = fs::path(name).extension().string();
    if (ext == ".wdt" || ext.rfind(".old", 0) == 0 || ext.rfind(".mrg", 0) == 0) return 50;
    if (name == "names.dat" || name == "names.bak" || name.rfind("temp.wk", 0) == 0 ||
        name == "tempname.dat")
        return 96;
    if (name.rfind("sublist", 0) == 0 && ext == ".dat") return 8;
    return 0;
}

// The pieces a file is whole by: its records, or its lines.
std::vector<std::string> Pieces(const std::string& bytes, int recordLength) {
    if (recordLength == 0) return SplitLines(bytes);
    std::vector<std::string> out;
    for (std::size_t i = 0; i + std::size_t(recordLength) <= bytes.size(); i += std::size_t(recordLength))
        out.push_back(bytes.substr(i, std::size_t(recordLength)));
    return out;
}

bool IsTemporary(const std::string& rel) {
    return IsRewriteTemporaryName(FileNameOf(rel));
}

// (a): every file is one of its versions, or made of whole pieces (records,
// lines) that some version of a file of its kind held.
class WholeCheck {
public:
    WholeCheck(const Watched& w, const SweptWriter& writer) : w_(w), writer_(writer) {
        for (const auto& [rel, versions] : w.versions)
            for (const std::string& bytes : versions)
                for (std::string& p : Pieces(bytes, RecordLengthOf(rel)))
                    pieces_[RecordLengthOf(rel)].insert(std::move(p));
    }
    // What is not whole ("" when all is).
    std::string Torn(const Contents& now, bool killed) const {
        std::string out;
        for (const auto& [rel, bytes] : now) {
            if (rel.back() == '/') continue;
            if (IsTemporary(rel)) {
                if (!killed) out += "  a temporary file left by a failure: " + rel + "\n";
                continue;  // a killed rewrite's: the program's start removes it
            }
            const auto it = w_.versions.find(rel);
            if (it != w_.versions.end() && it->second.count(bytes)) continue;
            if (writer_.wholeAnyway && writer_.wholeAnyway(rel, bytes)) continue;
            const int length = RecordLengthOf(rel);
            bool whole = length == 0 || bytes.size() % std::size_t(length) == 0;
            const auto known = pieces_.find(length);
            for (const std::string& p : Pieces(bytes, length))
                whole = whole && known != pieces_.end() && known->second.count(p) > 0;
            if (!whole) out += "  not whole: " + rel + "\n";
        }
        return out;
    }

private:
    const Watched& w_;
    const SweptWriter& writer_;
    std::map<int, std::set<std::string>> pieces_;
};

// The name of the file a failed change was made to (a rewrite's temporary
// file stands for its target); "" for a folder.
std::string TargetName(const fs::path& failed) {
    std::error_code ec;
    if (fs::is_directory(failed, ec)) return {};
    std::string name = failed.filename().string();
    if (IsRewriteTemporaryName(name)) name = name.substr(1, name.rfind(".vorntmp-") - 1);
    return name;
}

// The folder as `contents` has it, temporaries of killed rewrites left out
// (the program's start removes them).
Contents WithoutTemporaries(Contents c) {
    for (auto it = c.begin(); it != c.end();) it = IsTemporary(it->first) ? c.erase(it) : std::next(it);
    return c;
}

void PutContents(const fs::path& root, const Contents& c) {
    fs::remove_all(root);
    fs::create_directories(root);
    for (const auto& [rel, bytes] : c) {
        if (rel.back() == '/') {
            fs::create_directories(root / rel);
            continue;
        }
        fs::create_directories((root / rel).parent_path());
        std::ofstream out(root / rel, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
}

// How many of the changes a real process is killed at: the rest are met
// from the uninterrupted run's folder before the change, which is what a
// killed run leaves (a fork per change would cost a sweep minutes).
constexpr int kRealKills = 4;

}  // namespace

std::filesystem::path SweepParentFolder() {
    std::error_code ec;
    const fs::path shm = "/dev/shm";
    if (fs::is_directory(shm, ec) && ::access(shm.c_str(), W_OK) == 0) return shm;
    return fs::temp_directory_path();
}

int SweepWriter(const SweptWriter& w) {
    const Contents start = FolderContents(w.root);
    auto told = [&] { return w.told ? w.told() : std::vector<std::string>{}; };
    auto fresh = [&](const Contents& files) {
        PutContents(w.root, files);
        if (w.reset) w.reset();
    };

    // The uninterrupted run.
    Watched watched;
    watched.root = w.root;
    Note(watched, start);
    fresh(start);
    watching = &watched;
    const FileChangeWatcher previous = SetFileChangeWatcher(&Watch);
    bool ran = true;
    try {
        w.run();
    } catch (...) {
        ran = false;
    }
    SetFileChangeWatcher(previous);
    watching = nullptr;
    if (!ran) {
        ADD_FAILURE() << w.name << ": the uninterrupted run failed";
        return 0;
    }
    const Contents after = FolderContents(w.root);
    Note(watched, after);
    const int changes = static_cast<int>(watched.before.size());
    EXPECT_GT(changes, 0) << w.name;
    const WholeCheck whole(watched, w);

    // What a run again may end in: the uninterrupted run's folder, or with
    // the work between, that work done after the run or before it.
    std::vector<Contents> ends{after};
    if (w.between) {
        fresh(after);
        w.between();
        ends = {FolderContents(w.root)};
        fresh(start);
        w.between();
        if (w.reset) w.reset();
        w.run();
        ends.push_back(FolderContents(w.root));
    }
    if (w.always)
        for (const Contents& end : ends)
            if (const std::string t = w.always(end); !t.empty())
                ADD_FAILURE() << w.name << ", the uninterrupted run:\n" << t;
    // The run again after the work between: "" when it ends in one of the
    // ends and all holds that must, else what differs from the first end.
    auto runAgain = [&](const std::function<void()>& again) -> std::string {
        if (w.between) w.between();
        again();
        const Contents now = FolderContents(w.root);
        if (std::find(ends.begin(), ends.end(), now) == ends.end())
            return FolderDifferences(ends[0], now);
        return w.always ? w.always(now) : std::string();
    };

    int failures = 0;
    auto fault = [&](int k, const char* how, const std::string& what) {
        ADD_FAILURE() << w.name << ", change " << k << " of " << changes << " " << how << ":\n"
                      << what;
        return ++failures < 6;
    };
    const std::function<void()> again = [&] {
        if (w.again) {
            w.again();
        } else {
            if (w.reset) w.reset();
            w.run();
        }
    };
    const int killEvery = std::max(1, changes / kRealKills);
    const int slices = std::max(1, w.slices);
    const int first = changes * w.slice / slices + 1, last = changes * (w.slice + 1) / slices;
    for (int k = first; k <= last; ++k) {
        // The k-th change fails.
        fresh(start);
        std::vector<std::string> texts;
        std::string failedName;
        bool failed = false;
        {
            FailingFileChange fail(k);
            try {
                w.run();
            } catch (const FileError& e) {
                texts.push_back(e.text());
            } catch (const std::exception& e) {
                texts.push_back(e.what());
            }
            failed = fail.failed();
            failedName = TargetName(fail.failedPath());
        }
        for (std::string& s : told()) texts.push_back(std::move(s));
        if (!failed && !fault(k, "failing", "  the change was never reached")) break;
        const Contents failedFolder = FolderContents(w.root);
        if (const std::string t = whole.Torn(failedFolder, false); !t.empty())
            if (!fault(k, "failing", t)) break;
        if (w.always)
            if (const std::string t = w.always(failedFolder); !t.empty())
                if (!fault(k, "failing", t)) break;
        std::string all;
        for (const std::string& s : texts) all += Lower(s) + "\n";
        const bool named = failedName.empty() ? !texts.empty()
                                              : all.find(Lower(failedName)) != std::string::npos;
        if (!named && !fault(k, "failing", "  not reported naming " + failedName + "; told:\n" + all))
            break;
        for (const std::string& s : texts)
            for (const std::string& ok : w.successes)
                if (s.rfind(ok, 0) == 0 && !fault(k, "failing", "  success shown: " + s)) return changes;
        if (const std::string d = runAgain(again); !d.empty())
            if (!fault(k, "failing, then run again", d)) break;

        // The process dies just before the k-th change: what it leaves is
        // the folder before that change; now and then a real process is
        // killed there, and must leave just that.
        const Contents killed = watched.before[std::size_t(k - 1)];
        if (const std::string t = whole.Torn(killed, true); !t.empty())
            if (!fault(k, "killed", t)) break;
        if (w.always)
            if (const std::string t = w.always(killed); !t.empty())
                if (!fault(k, "killed", t)) break;
        if (k % killEvery == 0 || k == changes) {
            fresh(start);
            if (!RunKilledAtChange(k, w.run) && !fault(k, "killed", "  the change was never reached"))
                break;
            const std::string d =
                FolderDifferences(WithoutTemporaries(killed), WithoutTemporaries(FolderContents(w.root)));
            if (!d.empty() && !fault(k, "killed (not as the run before the change left it)", d)) break;
        }
        fresh(WithoutTemporaries(killed));  // as the program's start leaves it
        if (const std::string d = runAgain(w.run); !d.empty())
            if (!fault(k, "killed, then run again", d)) break;
    }
    fresh(start);
    EXPECT_FALSE(RunKilledAtChange(changes + 1, w.run)) << w.name << ": more changes than counted";
    return changes;
}

}  // namespace vorn::test
