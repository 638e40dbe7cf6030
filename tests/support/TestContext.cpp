/*
 * Builds a per-test Context over a private temporary root. The constructor creates the root, a
 * mount table under it and a FileSystem over that table, then points each service slot of ctx.sys
 * at the member test doubles. Windows-form paths become host paths through that FileSystem, so the
 * file helpers and UseDefaultFolders depend on it. MapDrive rebuilds the FileSystem with one more
 * mount, and the destructor deletes the whole root.
 */
#include "support/TestContext.h"

#include <unistd.h>

#include <fstream>
#include <random>
#include <sstream>

namespace vorn::test {

namespace fs = std::filesystem;

TestContext::TestContext() : TestContext(fs::temp_directory_path()) {}

TestContext::TestContext(const fs::path& parent) {
    std::random_device rd;
    // The process id plus a random number keep roots apart between parallel test processes and
    // between contexts in one process.
    root_ = parent / ("vorn-test-" + std::to_string(::getpid()) + "-" + std::to_string(rd()));
    fs::create_directories(root_);
    MountTable table = MountTable::UnderRoot(root_);
    fs::create_directories(table.ConfigFolder());
    fs_ = std::make_unique<FileSystem>(std::move(table));
    // Host resolves through fs_, so this must follow its creation.
    fs::create_directories(Host("C:\\"));
    ctx.sys.fs = fs_.get();
    ctx.sys.messages = &messages;
    ctx.sys.store = &store;
    ctx.sys.busy = &busy;
    ctx.sys.taskBox = &taskBox;
    ctx.sys.notice = &notice;
    ctx.sys.processes = &processes;
    ctx.sys.host = &host;
    ctx.shell.WinDir = "C:\\WINDOWS\\";
}

TestContext::~TestContext() {
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    fs::remove_all(root_, ec);
}

fs::path TestContext::Host(const std::string& winPath) const { return fs_->Resolve(winPath); }

void TestContext::WriteFile(const std::string& winPath, const std::string& bytes) const {
    fs::path p = Host(winPath);
    fs::create_directories(p.parent_path());
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string TestContext::ReadFile(const std::string& winPath) const {
    std::ifstream in(Host(winPath), std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

bool TestContext::Exists(const std::string& winPath) const {
    std::error_code ec;
    return fs::exists(Host(winPath), ec);
}

void TestContext::UseDefaultFolders() {
    auto& s = ctx.shell;
    s.System = "C:\\vornwin\\";
    s.ChtData = "C:\\vornwin\\data\\";
    s.ChtBackUp = "C:\\vornwin\\chtbak\\";
    s.PFMData = "C:\\vornwin\\pfdata\\";
    s.PFMBackUp = "C:\\vornwin\\pfbak\\";
    s.DLPath = "C:\\vornwin\\download\\Out\\";
    s.ChtMiscFolder = "C:\\vornwin\\chtmisc\\";
    s.ChtSaveFolder = "C:\\vornwin\\chtsave\\";
    // Only these four data folders are created; System and the PFM folders are set but not made.
    for (const char* f : {"C:\\vornwin\\data\\", "C:\\vornwin\\chtbak\\", "C:\\vornwin\\chtmisc\\",
                          "C:\\vornwin\\chtsave\\"})
        fs::create_directories(Host(f));
}

void TestContext::MapDrive(char letter) {
    MountTable table = fs_->mounts();
    fs::path host = root_ / (std::string("drive-") + letter);
    fs::create_directories(host);
    table.Add(std::string(1, letter) + ":\\", host);
    // Replacing fs_ destroys the old FileSystem, so ctx.sys.fs is repointed and any FileSystem
    // pointer taken earlier is stale.
    fs_ = std::make_unique<FileSystem>(std::move(table));
    ctx.sys.fs = fs_.get();
}

}  // namespace vorn::test
