#pragma once
// Outside programs: started with the program and its arguments separate,
// never through a shell, found by name in a stated folder (with or without
// ".exe", regardless of case), and waited for.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace vorn {

struct RunResult {
    bool started = false;  // false when the program or the folder is missing or cannot run
    int exitCode = -1;     // the program's exit status; 128 + n when signal n ended it
};

class IProcessRunner {
public:
    virtual ~IProcessRunner() = default;
    // Runs `program` (a host path) with `args` and waits for it to end.
    virtual RunResult RunAndWait(const std::filesystem::path& program,
                                 const std::vector<std::string>& args,
                                 const std::filesystem::path& workingFolder) = 0;
};

class HostProcessRunner : public IProcessRunner {
public:
    RunResult RunAndWait(const std::filesystem::path& program, const std::vector<std::string>& args,
                         const std::filesystem::path& workingFolder) override;
};

// Finds a program by name (program text) in a host folder: exact name, then
// regardless of case, then with ".exe" added, then (for a name ending in
// ".exe") without it, regardless of case. Only normal files count.
std::optional<std::filesystem::path> FindProgram(const std::filesystem::path& folder,
                                                 const std::string& name);

}  // namespace vorn
