// The main menu's own commands: the data services' programs and the
// hand-over of downloaded files, the downloaded-data update's folder checks,
// the backup window's preparation, printer colour and help.
#include "shell/MenuCommands.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/RecordFile.h"
#include "support/FakeMainWindow.h"
#include "support/TestContext.h"

namespace vorn {
namespace {

namespace fs = std::filesystem;

class MenuCommandsTest : public ::testing::Test {
protected:
    // Each window hook, the main window's unload callback and the host's DoEvents add a tag to
    // log, so a test can check which windows open and in what order. The Out download folder is
    // made up front because the download commands look for downloaded files there.
    MenuCommandsTest() {
        t.UseDefaultFolders();
        ctx.shell.MainWindow = &main;
        ctx.shell.DataService = 1;
        // The VornDownload test puts SecurityDetails.Vnx and Sdix1.inx in this folder, and
        // removing Sdix1.inx is part of its case where nothing is handed over.
        ctx.shell.DownloadSystemFolder = "C:\\derbo\\";
        fs::create_directories(t.Host("C:\\vornwin\\download\\Out\\"));
        main.onClose = [this](const std::string& name) { log.push_back("unload " + name); };
        windows.ShowUpdateWindow = [this] { log.push_back("show DLList"); };
        windows.ShowDownloadSettings = [this] { log.push_back("show ModDetails"); };
        windows.ShowSnapshot = [this] { log.push_back("show ChtSnap"); };
        t.host.onDoEvents = [this] { log.push_back("DoEvents"); };
    }
    // The programs each run: their host file names.
    std::vector<std::string> Ran() const {
        std::vector<std::string> out;
        for (const auto& c : t.processes.calls) out.push_back(c.program.filename().string());
        return out;
    }

    test::TestContext t;
    Context& ctx = t.ctx;
    test::FakeMainWindow main;
    MenuWindows windows;
    std::vector<std::string> log;
};

// Services 0, 2, 4 and 5 each try both commands, giving 4 × 2 = 8 refusals with one shared title
// and style. Nothing runs even though Vxcom32N.EXE is present, so the service check comes before
// any program lookup.
TEST_F(MenuCommandsTest, OwnServiceItemsNeedServiceOneOrThree) {
    t.WriteFile("C:\\vornwin\\Vxcom32N.EXE", "");
    for (int service : {0, 2, 4, 5}) {
        ctx.shell.DataService = static_cast<std::int16_t>(service);
        VornDownload(ctx, windows);
        MarketSnapshot(ctx, windows);
    }
    EXPECT_TRUE(t.processes.calls.empty());
    EXPECT_TRUE(log.empty());
    ASSERT_EQ(t.messages.shown.size(), 8u);
    for (const auto& m : t.messages.shown) {
        EXPECT_EQ(m.text, "Only available to VORN/Derbo subscribers");
        EXPECT_EQ(m.title, "Market Snapshot");
        EXPECT_EQ(m.style, mb::OKOnly);
    }
}

TEST_F(MenuCommandsTest, VornDownloadHandsDownloadedFilesToTheUpdateWindow) {
    t.WriteFile("C:\\vornwin\\Vxcom32N.EXE", "");
    t.WriteFile("C:\\derbo\\SecurityDetails.Vnx", "");
    t.WriteFile("C:\\derbo\\Sdix1.inx", "");
    // Hidden first, so the test can see the command show mnuFundamtl when downloaded files are
    // found.
    main.SetMenuVisible("mnuFundamtl", false);
    // While the program runs the menus are locked.
    bool lockedWhileRunning = false;
    ctx.shell.DataService = 3;
    t.WriteFile("C:\\vornwin\\download\\Out\\25MAR24.D", "x");
    // Wraps the fake runner so that a check can run while the program would be running, between
    // the locking and the restoring of the menus.
    struct Runner : test::FakeProcessRunner {
        std::function<void()> during;
        RunResult RunAndWait(const fs::path& p, const std::vector<std::string>& a,
                             const fs::path& f) override {
            if (during) during();
            return FakeProcessRunner::RunAndWait(p, a, f);
        }
    } runner;
    runner.during = [&] { lockedWhileRunning = !main.MenuEnabled("mnuFile"); };
    // From here on the calls go to this runner, so the test reads runner.calls rather than
    // t.processes.calls.
    ctx.sys.processes = &runner;

    VornDownload(ctx, windows);
    ASSERT_EQ(runner.calls.size(), 1u);
    EXPECT_EQ(runner.calls[0].program.filename(), "Vxcom32N.EXE");
    // The program runs with the program folder as its working folder. canonical() makes the
    // comparison ignore differences in how the host path is spelled.
    EXPECT_EQ(fs::canonical(runner.calls[0].folder), fs::canonical(t.Host("C:\\vornwin\\")));
    EXPECT_TRUE(lockedWhileRunning);
    EXPECT_TRUE(main.MenuEnabled("mnuFile"));
    EXPECT_TRUE(ctx.shell.DownloadNew);
    EXPECT_TRUE(main.MenuVisible("mnuFundamtl"));
    // An update window that was already open is unloaded first, and DoEvents runs before the new
    // one is shown.
    EXPECT_EQ(log, (std::vector<std::string>{"unload DLList", "DoEvents", "show DLList"}));
    EXPECT_EQ(fs::current_path(), fs::canonical(t.Host("C:\\vornwin\\download\\Out\\")));

    // No downloaded files: the update window that was open is closed, none opens.
    fs::remove(t.Host("C:\\vornwin\\download\\Out\\25MAR24.D"));
    // Both files are removed together, so this case does not show which of them governs the hidden
    // item and the missing update window.
    fs::remove(t.Host("C:\\derbo\\Sdix1.inx"));
    log.clear();
    VornDownload(ctx, windows);
    EXPECT_EQ(log, (std::vector<std::string>{"unload DLList", "DoEvents"}));
    EXPECT_FALSE(main.MenuVisible("mnuFundamtl"));
}

TEST_F(MenuCommandsTest, AMissingProgramIsNamedAndTheStepsAfterItRun) {
    // A downloaded file waits in Out, so each converter still has something to hand over after its
    // program turns out to be missing.
    t.WriteFile("C:\\vornwin\\download\\Out\\a.d", "x");
    ctx.shell.DataService = 2;
    BourseData(ctx, windows);
    ctx.shell.DataService = 5;
    EISData(ctx, windows);
    ChartScan4(ctx);
    EXPECT_TRUE(t.processes.calls.empty());
    // Each missing program gives one message that names the file as the command spells it, along
    // with the folder that was searched.
    EXPECT_EQ(
        t.messages.Texts(),
        (std::vector<std::string>{"Cannot start Vnxbda32.exe: it was not found in C:\\vornwin\\",
                                  "Cannot start VnxEIS32.EXE: it was not found in C:\\vornwin\\",
                                  "Cannot start VornMMA.EXE: it was not found in C:\\vornwin\\"}));
    // Both converters handed the downloaded files over all the same.
    EXPECT_EQ(std::count(log.begin(), log.end(), "show DLList"), 2);
    EXPECT_TRUE(main.MenuEnabled("mnuFile"));
    EXPECT_TRUE(main.MenuEnabled("mnuEIS"));

    // Present, they run from the program folder.
    t.WriteFile("C:\\vornwin\\vnxbda32.exe", "");
    t.WriteFile("C:\\vornwin\\VornMMA.EXE", "");
    BourseData(ctx, windows);
    ChartScan4(ctx);
    EXPECT_EQ(Ran(), (std::vector<std::string>{"vnxbda32.exe", "VornMMA.EXE"}));
}

// At the fixture's service 1, the snapshot item does nothing but open the ChtSnap window.
TEST_F(MenuCommandsTest, MarketSnapshotOpensTheSnapshotWindow) {
    main.SetMenuEnabled("mnuFile", true);
    MarketSnapshot(ctx, windows);
    EXPECT_EQ(log, std::vector<std::string>{"show ChtSnap"});
    // No outside program runs, and the menus stay as they were.
    EXPECT_TRUE(t.processes.calls.empty());
    EXPECT_TRUE(main.MenuEnabled("mnuFile"));
}

TEST_F(MenuCommandsTest, DownloadedDataUpdateChecksTheFolder) {
    // An empty but existing folder still opens the update window.
    DownloadedDataUpdate(ctx, windows);
    EXPECT_EQ(log, std::vector<std::string>{"show DLList"});
    EXPECT_TRUE(t.messages.shown.empty());

    // Missing, and the user answers No: the settings window, nothing else.
    ctx.shell.DLPath = "C:\\vornwin\\dl\\";
    log.clear();
    // Answer queues the reply that the next message box returns.
    t.messages.Answer(mb::No);
    DownloadedDataUpdate(ctx, windows);
    ASSERT_EQ(t.messages.shown.size(), 1u);
    EXPECT_EQ(t.messages.shown[0].text,
              "The folder location set for downloaded data, C:\\vornwin\\dl\\ does not exist. Do "
              "you want to create that folder?");
    EXPECT_EQ(t.messages.shown[0].title, "Downloaded Data Folder");
    EXPECT_EQ(t.messages.shown[0].style, mb::YesNo);
    EXPECT_EQ(log, std::vector<std::string>{"show ModDetails"});
    // Answering No leaves the folder uncreated and opens only the download settings window.
    EXPECT_FALSE(ctx.fs().FolderExists("C:\\vornwin\\dl"));

    // Yes creates it and the update window opens.
    log.clear();
    t.messages.Answer(mb::Yes);
    DownloadedDataUpdate(ctx, windows);
    EXPECT_TRUE(ctx.fs().FolderExists("C:\\vornwin\\dl"));
    EXPECT_EQ(log, std::vector<std::string>{"show DLList"});

    // A folder that cannot be made: "Unable to create folder", then the settings.
    ctx.shell.DLPath = "C:\\no\\such\\dl\\";
    log.clear();
    // Set beforehand so the test can see the failure path clear the busy state.
    t.busy.busy = true;
    t.messages.Answer(mb::Yes);
    DownloadedDataUpdate(ctx, windows);
    EXPECT_EQ(t.messages.Texts().back(), "Unable to create folder");
    // The failure message's title differs from the question's title, "Downloaded Data Folder".
    EXPECT_EQ(t.messages.shown.back().title, "Downloaded Data Path");
    EXPECT_EQ(log, std::vector<std::string>{"show ModDetails"});
    EXPECT_FALSE(t.busy.busy);
}

TEST_F(MenuCommandsTest, PrinterColourAnswers) {
    const char* file = "C:\\vornwin\\vornprn.dat";
    // After No, nothing more is asked: ColourPrinter 0 and WhiteAsBlack 1 are saved. The four
    // bytes read as those two values, each stored as two bytes low byte first (00 00, then 01 00).
    t.messages.Answer(mb::No);
    PrinterColour(ctx);
    EXPECT_EQ(t.ReadFile(file), std::string("\x00\x00\x01\x00", 4));
    EXPECT_EQ(ctx.shell.ColourPrinter, 0);
    EXPECT_EQ(ctx.shell.WhiteAsBlack, 1);
    ASSERT_EQ(t.messages.shown.size(), 1u);
    EXPECT_EQ(t.messages.shown[0].text, " Do you have a Colour Printer ?");
    EXPECT_EQ(t.messages.shown[0].title, "Printer");

    // Two replies are queued in order: Yes for the colour question, then No for the white-as-black
    // question.
    t.messages.Answer(mb::Yes);
    t.messages.Answer(mb::No);
    PrinterColour(ctx);
    EXPECT_EQ(t.ReadFile(file), std::string("\x01\x00\x00\x00", 4));
    // shown[2] is this run's second question; shown[0] and shown[1] are the colour questions of
    // the two runs.
    EXPECT_EQ(t.messages.shown[2].text,
              "If you are printing on white paper - print the colour WHITE as BLACK ?");
    EXPECT_EQ(t.messages.shown[2].title, "Chart Printing");
    EXPECT_EQ(ctx.shell.ColourPrinter, 1);
    EXPECT_EQ(ctx.shell.WhiteAsBlack, 0);
}

TEST_F(MenuCommandsTest, HelpOpensTheTopicOfTheWindowInFront) {
    // A plain or space-padded number gives its own topic. "0", an empty string, spaces only and
    // text all fall back to 99.
    const std::pair<const char*, int> cases[] = {{"650", 650}, {" 110 ", 110}, {"0", 99},
                                                 {"", 99},     {"  ", 99},     {"abc", 99}};
    for (const auto& [context, topic] : cases) EXPECT_EQ(HelpTopicOf(context), topic) << context;
    ctx.shell.HelpContext = "650";
    ShowHelpFile(ctx);
    ASSERT_EQ(t.host.help.size(), 1u);
    // The help file is the program folder plus vgrhlp32.hlp, opened at the topic parsed from
    // HelpContext.
    EXPECT_EQ(t.host.help[0], std::make_pair(std::string("C:\\vornwin\\vgrhlp32.hlp"), 650));
}

}  // namespace
}  // namespace vorn
