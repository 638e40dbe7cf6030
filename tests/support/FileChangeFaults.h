#pragma once
// Faults at one change of the disk, for sweeps over every change a run makes
// (see platform/FileChanges.h): the k-th change fails as on a full disk, or
// the process ends just before it, as in a power cut, leaving the files as
// they were at that moment with no clean-up of any kind.

#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "platform/FileChanges.h"

namespace vorn::test {

// While it lives, counts the changes this process makes to the disk and, when
// `failAt` is k >= 1, makes the k-th of them throw VbError `error` (61, disk
// full, by default) before it happens. Only one may live at a time.
class FailingFileChange {
public:
    explicit FailingFileChange(int failAt = 0, int error = 61);
    ~FailingFileChange();
    FailingFileChange(const FailingFileChange&) = delete;
    FailingFileChange& operator=(const FailingFileChange&) = delete;
    int count() const;     // changes met so far, the failed one included
    bool failed() const;   // the k-th change was met
    std::filesystem::path failedPath() const;
    FileChange failedKind() const;

private:
    FileChangeWatcher previous_;
};

// Runs `run` in a child process that ends at once (_exit, no destructors, no
// handlers) just before its k-th change of the disk (k >= 1). Returns true
// when the child was ended there, false when `run` finished with fewer than k
// changes. The parent's state is untouched; the files are what the child
// left. An exception out of `run` in the child ends it as well (status 3),
// which counts as finishing.
bool RunKilledAtChange(int k, const std::function<void()>& run);

// Every file below `root`, by its path relative to `root`, with its bytes.
// Folders appear as entries ending in "/" with empty bytes, so an empty
// folder made by one run and not another shows.
std::map<std::string, std::string> FolderContents(const std::filesystem::path& root);

// A readable list of the differences between two FolderContents, empty when
// they are equal: the test's failure message.
std::string FolderDifferences(const std::map<std::string, std::string>& expected,
                              const std::map<std::string, std::string>& actual);

// Replaces `to` (removed first) by a copy of `from`, with every sub-folder.
void CopyFolder(const std::filesystem::path& from, const std::filesystem::path& to);

}  // namespace vorn::test
