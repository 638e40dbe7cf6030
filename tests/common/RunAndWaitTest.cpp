/*
 * Tests RunAndWait. It looks up a program in a folder written in Windows form, runs it through the
 * context's process runner with the arguments kept separate and the folder as the working
 * directory, and returns once it ends. The fake runner records each call, so the first tests check
 * exactly what was passed. A missing program, or one the runner says did not start, gives false
 * and a message naming it. The last test uses HostProcessRunner and a real shell script.
 */
#include "common/RunAndWait.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/TestContext.h"

namespace vorn {
namespace {

namespace fs = std::filesystem;

class RunAndWaitTest : public ::testing::Test {
protected:
    test::TestContext t;
    Context& ctx = t.ctx;

    // A shell script standing in for an outside program: it writes its
    // arguments, one per line, and its working folder to `outFile`.
    void PutProgram(const std::string& winPath, const std::string& outFile) {
        t.WriteFile(winPath,
                    "#!/bin/sh\n"
                    "out='" +
                        outFile +
                        "'\n"
                        ": > \"$out\"\n"
                        "for a in \"$@\"; do printf '%s\\n' \"$a\" >> \"$out\"; done\n"
                        "pwd >> \"$out\"\n");
        // Without execute permission the host runner could not start the script.
        fs::permissions(t.Host(winPath), fs::perms::owner_all, fs::perm_options::add);
    }
};

TEST_F(RunAndWaitTest, ProgramAndArgumentsGoSeparately) {
    t.WriteFile("C:\\my progs\\Vxcom32N.EXE", "");
    // The folder holds a blank and ends in a backslash, and "two words" must arrive as a single
    // argument.
    EXPECT_TRUE(RunAndWait(ctx, "C:\\my progs\\", "Vxcom32N.EXE", {"-a", "two words"}));
    ASSERT_EQ(t.processes.calls.size(), 1u);
    const auto& call = t.processes.calls[0];
    EXPECT_EQ(call.program, t.Host("C:\\my progs\\Vxcom32N.EXE"));
    EXPECT_EQ(call.args, (std::vector<std::string>{"-a", "two words"}));
    // Both sides are made canonical, so path spelling and a trailing separator do not matter.
    EXPECT_EQ(fs::canonical(call.folder), fs::canonical(t.Host("C:\\my progs\\")));
    EXPECT_TRUE(t.messages.shown.empty());
}

TEST_F(RunAndWaitTest, TheProgramIsFoundRegardlessOfCaseAndExtension) {
    t.WriteFile("C:\\vornwin\\VornMMA.EXE", "");
    // A folder in capitals and a name with no ".EXE" still find VornMMA.EXE, and the call uses the
    // name as it is on disk.
    EXPECT_TRUE(RunAndWait(ctx, "C:\\VORNWIN\\", "vornmma"));
    ASSERT_EQ(t.processes.calls.size(), 1u);
    EXPECT_EQ(t.processes.calls[0].program.filename(), "VornMMA.EXE");
}

TEST_F(RunAndWaitTest, AMissingProgramIsReportedByName) {
    fs::create_directories(t.Host("C:\\vornwin\\"));
    // Three failures: an existing folder without the file, a folder that does not exist, and an
    // empty folder. None of them reaches the runner.
    EXPECT_FALSE(RunAndWait(ctx, "C:\\vornwin\\", "Vnxbda32.exe"));
    EXPECT_FALSE(RunAndWait(ctx, "C:\\no such folder\\", "Peek.EXE"));
    EXPECT_FALSE(RunAndWait(ctx, "", "Peek.EXE"));
    EXPECT_TRUE(t.processes.calls.empty());
    ASSERT_EQ(t.messages.shown.size(), 3u);
    EXPECT_NE(t.messages.shown[0].text.find("Cannot start Vnxbda32.exe"), std::string::npos);
    EXPECT_NE(t.messages.shown[1].text.find("Cannot start Peek.EXE"), std::string::npos);
}

TEST_F(RunAndWaitTest, AProgramThatDoesNotStartIsReportedByName) {
    t.WriteFile("C:\\vornwin\\VnxEIS32.EXE", "");
    // The runner reports that the program did not start, although the file exists.
    t.processes.result = RunResult{false, -1};
    EXPECT_FALSE(RunAndWait(ctx, "C:\\vornwin\\", "VnxEIS32.EXE"));
    ASSERT_EQ(t.messages.shown.size(), 1u);
    EXPECT_NE(t.messages.shown[0].text.find("Cannot start VnxEIS32.EXE"), std::string::npos);
}

TEST_F(RunAndWaitTest, RunsARealProgramInAFolderWithABlank) {
    // For this test alone the real runner replaces the fake one. The context points at this local
    // object, so it must outlive the call.
    HostProcessRunner runner;
    ctx.sys.processes = &runner;
    fs::path out = t.root() / "ran.txt";
    fs::path decoy = t.root() / "decoy.txt";
    PutProgram("C:\\my progs\\Vxcom32N.EXE", out.string());
    // A program named by the folder's first word must not be the one that runs.
    PutProgram("C:\\my", decoy.string());

    // "$HOME;echo x" and "*" must come back as typed, so the arguments never pass through a shell.
    EXPECT_TRUE(RunAndWait(ctx, "C:\\my progs\\", "vxcom32n", {"a b", "$HOME;echo x", "*"}));
    EXPECT_TRUE(t.messages.shown.empty());
    EXPECT_FALSE(fs::exists(decoy));
    // The output file exists when RunAndWait returns only because the call waited for the script
    // to finish.
    ASSERT_TRUE(fs::exists(out));  // the wait ended after the program did
    std::ifstream in(out);
    std::stringstream got;
    got << in.rdbuf();
    std::string folder = fs::canonical(t.Host("C:\\my progs\\")).string();
    EXPECT_EQ(got.str(), "a b\n$HOME;echo x\n*\n" + folder + "\n");
}

}  // namespace
}  // namespace vorn
