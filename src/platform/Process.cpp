#include "platform/Process.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <system_error>

#include "platform/Text.h"

namespace vorn {

RunResult HostProcessRunner::RunAndWait(const std::filesystem::path& program,
                                        const std::vector<std::string>& args,
                                        const std::filesystem::path& workingFolder) {
    RunResult result;
    // Everything the child needs is prepared before the fork: after it the
    // child only changes folder, executes and reports a failure through a
    // pipe that closes by itself when the program starts.
    const std::string prog = program.string();
    const std::string folder = workingFolder.string();
    std::vector<std::string> argStore;
    argStore.reserve(args.size() + 1);
    argStore.push_back(prog);
    argStore.insert(argStore.end(), args.begin(), args.end());
    std::vector<char*> argv;
    argv.reserve(argStore.size() + 1);
    for (std::string& a : argStore) argv.push_back(a.data());
    argv.push_back(nullptr);

    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) return result;
    pid_t pid = ::fork();
    if (pid < 0) {
        ::close(fds[0]);
        ::close(fds[1]);
        return result;
    }
    if (pid == 0) {
        ::close(fds[0]);
        if (folder.empty() || ::chdir(folder.c_str()) == 0) ::execv(prog.c_str(), argv.data());
        int e = errno;
        ssize_t ignored = ::write(fds[1], &e, sizeof e);
        (void)ignored;
        ::_exit(127);
    }
    ::close(fds[1]);
    int childErrno = 0;
    ssize_t n;
    do {
        n = ::read(fds[0], &childErrno, sizeof childErrno);
    } while (n < 0 && errno == EINTR);
    ::close(fds[0]);

    int status = 0;
    pid_t w;
    do {
        w = ::waitpid(pid, &status, 0);
    } while (w < 0 && errno == EINTR);

    if (n > 0 || w < 0) return result;  // the program could not start
    result.started = true;
    if (WIFEXITED(status))
        result.exitCode = WEXITSTATUS(status);
    else if (WIFSIGNALED(status))
        result.exitCode = 128 + WTERMSIG(status);
    return result;
}

std::optional<std::filesystem::path> FindProgram(const std::filesystem::path& folder,
                                                 const std::string& name) {
    namespace fs = std::filesystem;
    if (name.empty()) return std::nullopt;
    std::error_code ec;
    // The name is program text (Windows-1252); host names are UTF-8.
    fs::path exact = folder / Cp1252ToUtf8(name);
    if (fs::is_regular_file(exact, ec)) return exact;

    std::vector<fs::path> files;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code fileEc;
        if (it->is_regular_file(fileEc)) files.push_back(it->path());
    }
    std::sort(files.begin(), files.end());  // the same choice on every run
    auto findNoCase = [&](const std::string& wanted) -> std::optional<fs::path> {
        for (const fs::path& f : files)
            if (EqualsNoCase(Utf8ToCp1252(f.filename().string()), wanted)) return f;
        return std::nullopt;
    };
    if (auto f = findNoCase(name)) return f;
    if (auto f = findNoCase(name + ".exe")) return f;
    // "Peek.EXE" may stand on this host without its ending.
    if (name.size() > 4 && EqualsNoCase(name.substr(name.size() - 4), ".exe"))
        if (auto f = findNoCase(name.substr(0, name.size() - 4))) return f;
    return std::nullopt;
}

}  // namespace vorn
