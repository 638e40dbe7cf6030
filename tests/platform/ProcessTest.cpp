/*
 * Checks HostProcessRunner::RunAndWait and FindProgram. RunAndWait starts a program in a working
 * folder with given arguments and reports in RunResult whether it started and its exit code.
 * FindProgram looks up a file in a folder by name. WriteScript makes small shell programs for
 * these checks, and Slurp reads back what they wrote.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/Process.h"
#include "support/TestContext.h"

namespace vorn {
namespace {

namespace fs = std::filesystem;

void WriteScript(const fs::path& p, const std::string& body) {
    std::ofstream(p) << "#!/bin/sh\n" << body;
    // Sets the owner's read, write and execute bits and clears the rest, so the script can run; a
    // file without them fails to start, as the last check below expects.
    fs::permissions(p, fs::perms::owner_all);
}

std::string Slurp(const fs::path& p) {
    std::ifstream in(p);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

TEST(Process, ArgumentsAndFolderArePassedIntact) {
    test::TestContext tc;
    fs::path folder = tc.root() / "Program Files" / "vorn win";
    fs::create_directories(folder);
    fs::path prog = folder / "Peek";
    // Writes the working folder and each argument on a line of its own.
    WriteScript(prog,
                "pwd > out.txt\nfor a in \"$@\"; do printf '%s\\n' \"$a\" >> out.txt; done\n"
                "exit 3\n");
    HostProcessRunner runner;
    // Double blanks, shell marks, a variable name, an empty string and quotes must each arrive
    // unchanged as one argument, so nothing may pass them through a shell.
    std::vector<std::string> args = {"two  blanks", "a;b|c", "$HOME", "", "'quoted'"};
    RunResult r = runner.RunAndWait(prog, args, folder);
    EXPECT_TRUE(r.started);
    EXPECT_EQ(r.exitCode, 3);
    EXPECT_EQ(Slurp(folder / "out.txt"),
              folder.string() + "\ntwo  blanks\na;b|c\n$HOME\n\n'quoted'\n");
}

TEST(Process, MissingProgramIsNotStarted) {
    test::TestContext tc;
    HostProcessRunner runner;
    RunResult r = runner.RunAndWait(tc.root() / "Vxcom32N.EXE", {}, tc.root());
    EXPECT_FALSE(r.started);

    fs::path prog = tc.root() / "prog";
    WriteScript(prog, "exit 0\n");
    // A missing working folder also keeps the program from starting, while the same program starts
    // from an existing one.
    EXPECT_FALSE(runner.RunAndWait(prog, {}, tc.root() / "no such folder").started);
    EXPECT_TRUE(runner.RunAndWait(prog, {}, tc.root()).started);

    fs::path plain = tc.root() / "notes.txt";
    std::ofstream(plain) << "not a program";
    EXPECT_FALSE(runner.RunAndWait(plain, {}, tc.root()).started);  // not executable
}

TEST(Process, FindProgramByNameRegardlessOfCaseAndEnding) {
    test::TestContext tc;
    fs::path folder = tc.root() / "bin";
    fs::create_directories(folder / "VornMMA.EXE");  // a folder does not count
    for (const char* f : {"Vxcom32N.EXE", "vnxbda32", "VornMMA.exe.exe", "peek.exe", "Peek"})
        std::ofstream(folder / f) << "";
    struct Case {
        const char* name;
        const char* found;  // "" when not found
    };
    // Case may differ and a trailing .exe may be added or dropped, but an exact name wins. So Peek
    // finds Peek and PEEK.EXE finds peek.exe, though both files exist.
    for (const Case& c :
         {Case{"Vxcom32N.EXE", "Vxcom32N.EXE"}, Case{"vxcom32n.exe", "Vxcom32N.EXE"},
          Case{"Vxcom32N", "Vxcom32N.EXE"}, Case{"Vnxbda32.exe", "vnxbda32"}, Case{"Peek", "Peek"},
          Case{"PEEK.EXE", "peek.exe"}, Case{"VornMMA.EXE", "VornMMA.exe.exe"},
          Case{"VnxEIS32.EXE", ""}, Case{"", ""}}) {
        auto p = FindProgram(folder, c.name);
        if (*c.found) {
            ASSERT_TRUE(p.has_value()) << c.name;
            EXPECT_EQ(*p, folder / c.found) << c.name;
        } else {
            EXPECT_FALSE(p.has_value()) << c.name;
        }
    }
    EXPECT_FALSE(FindProgram(tc.root() / "missing", "Peek").has_value());
}

}  // namespace
}  // namespace vorn
