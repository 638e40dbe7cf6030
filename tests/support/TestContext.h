#pragma once
// A Context for one test: its own temporary root under which the mount
// table maps "C:\", "C:\WINDOWS\" and the other drives, the test doubles as
// services, and helpers to put files in place.

#include <filesystem>
#include <memory>
#include <string>

#include "common/Context.h"
#include "support/Doubles.h"

namespace vorn::test {

class TestContext {
public:
    TestContext();
    // The root under `parent` in place of the system's temporary folder (a
    // memory-backed one keeps sweeps that flush every change quick).
    explicit TestContext(const std::filesystem::path& parent);
    ~TestContext();
    TestContext(const TestContext&) = delete;
    TestContext& operator=(const TestContext&) = delete;

    Context ctx;
    ScriptedMessages messages;
    MemoryUserStore store;
    FakeBusy busy;
    ScriptedTaskBox taskBox;
    FakeNotice notice;
    FakeProcessRunner processes;
    FakeHost host;

    // The temporary root folder (removed by the destructor).
    const std::filesystem::path& root() const { return root_; }
    // Host path of a Windows-form path under the root.
    std::filesystem::path Host(const std::string& winPath) const;
    // Writes a file (creating folders) / reads it back, by Windows-form path.
    void WriteFile(const std::string& winPath, const std::string& bytes) const;
    std::string ReadFile(const std::string& winPath) const;
    bool Exists(const std::string& winPath) const;
    // Sets System, ChtData and the other folders to the default set under
    // "C:" and creates the program and data folders.
    void UseDefaultFolders();
    // Maps one more drive ("D:\") onto a new folder under the root.
    void MapDrive(char letter);

private:
    std::filesystem::path root_;
    std::unique_ptr<FileSystem> fs_;
};

}  // namespace vorn::test
