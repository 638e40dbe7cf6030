/*
 * Injects one fault at a counted change of the disk through the watcher hook of
 * platform/FileChanges. A single file-level Sweep holds the count and the target.
 * FailingFileChange resets it and installs Watch in this process, and RunKilledAtChange does the
 * same inside a forked child, so its _exit at the k-th change leaves the disk as it stood.
 * FolderContents, FolderDifferences and CopyFolder let a test snapshot a folder, compare it with
 * what a run left, and restore it.
 */
#include "support/FileChangeFaults.h"

#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "platform/Errors.h"

namespace vorn::test {

namespace fs = std::filesystem;

namespace {

// The one sweep under way; a watcher is a plain function, so its state lives here.
struct Sweep {
    int failAt = 0;
    int error = 61;
    int count = 0;
    bool failed = false;
    fs::path failedPath;
    FileChange failedKind = FileChange::Write;
    int killAt = 0;  // in a child of RunKilledAtChange
};
Sweep sweep;

void Watch(FileChange what, const fs::path& path) {
    ++sweep.count;
    // The kill is checked first and comes before the change is made; exit status 0 is what
    // RunKilledAtChange reads as ended at k.
    if (sweep.killAt > 0 && sweep.count == sweep.killAt) _exit(0);
    if (sweep.failAt > 0 && sweep.count == sweep.failAt) {
        sweep.failed = true;
        sweep.failedPath = path;
        sweep.failedKind = what;
        throw VbError(sweep.error);
    }
}

}  // namespace

FailingFileChange::FailingFileChange(int failAt, int error) {
    // Every new guard starts from a fresh count, so counts never carry over from an earlier guard.
    sweep = Sweep{};
    sweep.failAt = failAt;
    sweep.error = error;
    previous_ = SetFileChangeWatcher(&Watch);
}

FailingFileChange::~FailingFileChange() {
    SetFileChangeWatcher(previous_);
}

int FailingFileChange::count() const { return sweep.count; }
bool FailingFileChange::failed() const { return sweep.failed; }
fs::path FailingFileChange::failedPath() const { return sweep.failedPath; }
FileChange FailingFileChange::failedKind() const { return sweep.failedKind; }

bool RunKilledAtChange(int k, const std::function<void()>& run) {
    // Flushes the parent's stdio buffers so the forked child does not inherit unwritten output.
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child < 0) throw std::runtime_error("fork failed");
    if (child == 0) {
        sweep = Sweep{};
        sweep.killAt = k;
        SetFileChangeWatcher(&Watch);
        int status = 1;  // finished without reaching k
        try {
            run();
        } catch (...) {
            status = 3;
        }
        _exit(status);
    }
    int status = 0;
    // Retries when a signal interrupts the wait; any other failure is thrown.
    while (::waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) throw std::runtime_error("waitpid failed");
    }
    if (!WIFEXITED(status))
        throw std::runtime_error("the run's child process crashed (signal " +
                                 std::to_string(WIFSIGNALED(status) ? WTERMSIG(status) : 0) + ")");
    // Status 0 comes only from Watch's _exit; 1 means run finished with fewer than k changes, and
    // 3 means it threw.
    return WEXITSTATUS(status) == 0;
}

std::map<std::string, std::string> FolderContents(const fs::path& root) {
    std::map<std::string, std::string> out;
    if (!fs::exists(root)) return out;
    for (const auto& e : fs::recursive_directory_iterator(root)) {
        std::string rel = e.path().lexically_relative(root).string();
        if (e.is_directory()) {
            out[rel + "/"] = "";
        } else {
            std::ifstream in(e.path(), std::ios::binary);
            std::ostringstream bytes;
            bytes << in.rdbuf();
            out[rel] = bytes.str();
        }
    }
    return out;
}

std::string FolderDifferences(const std::map<std::string, std::string>& expected,
                              const std::map<std::string, std::string>& actual) {
    std::string out;
    for (const auto& [name, bytes] : expected) {
        auto it = actual.find(name);
        // With expected {"a.txt": "abc"} and actual {"a.txt": "abcde", "b/": ""}, the list reads
        // differs a.txt (3 bytes expected, 5 found), then extra b/.
        if (it == actual.end())
            out += "  missing: " + name + "\n";
        else if (it->second != bytes)
            out += "  differs: " + name + " (" + std::to_string(bytes.size()) + " bytes expected, " +
                   std::to_string(it->second.size()) + " found)\n";
    }
    for (const auto& [name, bytes] : actual)
        if (!expected.count(name)) out += "  extra: " + name + "\n";
    return out;
}

void CopyFolder(const fs::path& from, const fs::path& to) {
    // Removing first keeps files left in `to` by an earlier run from surviving the copy; the
    // parent is made because the copy does not create it.
    fs::remove_all(to);
    fs::create_directories(to.parent_path());
    fs::copy(from, to, fs::copy_options::recursive);
}

}  // namespace vorn::test
