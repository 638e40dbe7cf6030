// The start-up: the single copy, the splash window's load and the hand-over.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <filesystem>
#include <new>
#include <utility>

#include "platform/Errors.h"

#include "platform/qt/SingleInstance.h"
#include "platform/qt/Timer.h"
#include "settings/Settings.h"
#include "settings/ui/CPath.h"
#include "shell/ui/Logo.h"
#include "shell/ui/Main.h"
#include "shell/ui/MainCommands.h"
#include "support/TestContext.h"

namespace vorn {
namespace {

// Both locks live in one process, so the second call finds the name already held: the first call
// takes the lock and returns false with no message, and the second returns true after one OK-only
// notice.
TEST(StartUp, ASecondCopyIsRefused) {
    test::TestContext t;
    SingleInstanceLock first, second;
    EXPECT_FALSE(RefuseSecondCopy(t.messages, first, t.ctx.fs().mounts()));
    EXPECT_TRUE(t.messages.shown.empty());
    EXPECT_TRUE(RefuseSecondCopy(t.messages, second, t.ctx.fs().mounts()));
    ASSERT_EQ(t.messages.shown.size(), 1u);
    EXPECT_EQ(t.messages.shown[0].text, "You already have this application running.");
    EXPECT_EQ(t.messages.shown[0].title, "VORN Charting 5T");
    EXPECT_EQ(t.messages.shown[0].style, mb::OKOnly);
    EXPECT_TRUE(first.Held());  // the first copy keeps running
}

struct LogoFixture : ::testing::Test {
    test::TestContext t;
    Context& ctx = t.ctx;
    // Saved before any load, because Form_Load moves the working directory into the program
    // folder; the destructor puts it back so later tests start from the same place.
    std::filesystem::path cwd = std::filesystem::current_path();

    LogoFixture() {
        // An installed program with its settings and printer answers.
        t.WriteFile("C:\\vornwin\\vgr32.exe", "");
        t.WriteFile("C:\\vornwin\\vornprn.dat", std::string("\x01\x00\x01\x00", 4));
        // Every path ends in a backslash, and the tests expect it back in that form, as in System
        // and the window title; DLPath names the download folder made just below.
        t.WriteFile("C:\\WINDOWS\\Vorn.ini",
                    "[VornPaths]\r\nSystem=C:\\vornwin\\\r\nChtData=C:\\vornwin\\data\\\r\n"
                    "ChtBackUp=C:\\vornwin\\chtbak\\\r\nPFMData=C:\\vornwin\\pfdata\\\r\n"
                    "PFMBackUp=C:\\vornwin\\pfbak\\\r\n[VornDisk]\r\nVornDrv=C:\r\n"
                    "[Download]\r\nDataService=1\r\nDLPath=C:\\vornwin\\download\\Out\\\r\n");
        // Made on the host disk through t.Host, since only files are written above; while it stays
        // empty, the hand-over finds no waiting downloads to offer.
        std::filesystem::create_directories(t.Host("C:\\vornwin\\download\\Out\\"));
        ctx.shell.WinDir.clear();
    }
    ~LogoFixture() override { std::filesystem::current_path(cwd); }
};

TEST_F(LogoFixture, LoadThenHandOverToTheMainWindow) {
    // Worked case: the upper-case switch GD turns on both SwitchGD and SwitchRM, as checked after
    // the load; compare the lower-case test further down.
    ctx.shell.CommandLine = "GD";
    Main main(ctx);
    Logo logo(ctx, main);
    EXPECT_EQ(logo.Label1->text(), QStringLiteral("VORN"));
    EXPECT_EQ(logo.Label4->text(), QStringLiteral("VORN Charting 5T"));
    EXPECT_FALSE(logo.Timer2->Enabled());

    t.busy.busy = false;
    logo.Form_Load();
    EXPECT_TRUE(ctx.shell.SwitchGD);
    EXPECT_TRUE(ctx.shell.SwitchRM);
    EXPECT_EQ(ctx.shell.System, "C:\\vornwin\\");
    EXPECT_FALSE(t.busy.busy);  // centring ends the busy pointer
    EXPECT_EQ(std::filesystem::current_path(), t.Host("C:\\vornwin\\"));
    // Form_Load keeps the splash up by arming Timer2 for 3000 ms; the test calls Timer2_Timer
    // directly instead of waiting.
    EXPECT_TRUE(logo.Timer2->Enabled());
    EXPECT_EQ(logo.Timer2->Interval(), 3000);
    // Shown first, so the hidden state checked after the tick proves that Timer2_Timer hid the
    // splash, not that it was never shown.
    logo.show();

    logo.Timer2_Timer();
    EXPECT_FALSE(logo.Timer2->Enabled());
    EXPECT_FALSE(logo.isVisible());
    EXPECT_TRUE(main.isVisible());
    EXPECT_EQ(main.windowTitle(),
              QStringLiteral("VORN Charting 5T   -   Current Data Folder C:\\vornwin\\data\\"));
    EXPECT_EQ(ctx.shell.PathsMissing, 0);
    EXPECT_TRUE(main.Item("mnuDERBO")->isEnabled());
    EXPECT_TRUE(t.messages.shown.empty());  // nothing waits in the download folder
}

TEST_F(LogoFixture, UnreadableSettingsStillStartTheProgram) {
    // A number beyond any range in every numeric key of the display step.
    std::string ini = t.ReadFile("C:\\WINDOWS\\Vorn.ini") + "Volume divisor=1E+999\r\n[Charts]\r\n";
    for (const char* key : {"WeekFactor", "EFact", "Line Width", "DBlank", "VGSpace", "SL Percent"})
        ini += std::string(key) + "=1E+999\r\n";
    ini +=
        "[ChtPage]\r\nPPBot=1E+999\r\nPPRht=1E+999\r\nOrient=1E+999\r\n"
        "[ChartForms]\r\nZoom=1E+999\r\n";
    t.WriteFile("C:\\WINDOWS\\Vorn.ini", ini);
    Main main(ctx);
    Logo logo(ctx, main);
    logo.Form_Load();
    EXPECT_TRUE(logo.Timer2->Enabled());
    // With the numbers refused, the load keeps its defaults, 4.75 for WeekFactor and 100 for Zoom,
    // and still arms the timer without a message.
    EXPECT_EQ(ctx.chartsettings.WeekFactor, 4.75f);
    EXPECT_EQ(ctx.shell.Zoom, 100);
    logo.Timer2_Timer();
    EXPECT_TRUE(main.isVisible());
    EXPECT_TRUE(t.messages.shown.empty());
}

TEST_F(LogoFixture, AnErrorOfTheStartUpIsShownAndTheProgramComesUp) {
    Main main(ctx);
    Logo logo(ctx, main);
    // The host's event pump throws during Form_Load; the load catches it, reports its number (6
    // for err::Overflow) in a Critical box, and still arms Timer2.
    t.host.onDoEvents = [] { throw VbError(err::Overflow); };
    EXPECT_NO_THROW(logo.Form_Load());
    ASSERT_EQ(t.messages.shown.size(), 1u);
    EXPECT_EQ(t.messages.shown[0].text, "There is an unexpected error No. 6");
    EXPECT_EQ(t.messages.shown[0].style, mb::Critical);
    EXPECT_TRUE(logo.Timer2->Enabled());
    // Memory that runs out while the waiting downloads are offered.
    t.WriteFile("C:\\vornwin\\download\\Out\\28JUN24.d", "x");
    bool thrown = false;
    t.messages.onMessage = [&](const auto&) {
        // std::exchange returns the old flag and sets it, so only the first message throws; the
        // error report shown after it passes through.
        if (!std::exchange(thrown, true)) throw std::bad_alloc();
    };
    EXPECT_NO_THROW(logo.Timer2_Timer());
    EXPECT_TRUE(main.isVisible());
    // The tick catches std::bad_alloc as well, shows its number 7 last, and still brings up Main.
    EXPECT_EQ(t.messages.shown.back().text, "There is an unexpected error No. 7");
}

TEST_F(LogoFixture, LowerCaseSwitchSetsNothing) {
    // The switches match only in upper case: rm sets neither SwitchRM nor SwitchGD, nor SwitchA.
    ctx.shell.CommandLine = "rm";
    Main main(ctx);
    Logo logo(ctx, main);
    logo.Form_Load();
    EXPECT_FALSE(ctx.shell.SwitchRM);
    EXPECT_FALSE(ctx.shell.SwitchGD);
    EXPECT_FALSE(ctx.shell.SwitchA);
}

TEST_F(LogoFixture, WaitingDownloadsOfferTheUpdate) {
    t.WriteFile("C:\\vornwin\\download\\Out\\28JUN24.d", "x");
    Main main(ctx);
    int updates = 0;
    main.SetHandler(MenuId::mnuModem, [&] { ++updates; });
    Logo logo(ctx, main);
    logo.Form_Load();

    // Cancelling the offer runs nothing; Timer2_Timer can run again on the same splash, and
    // answering OK then runs the command once.
    t.messages.Answer(mb::Cancel);
    logo.Timer2_Timer();
    ASSERT_EQ(t.messages.shown.size(), 1u);
    EXPECT_EQ(t.messages.shown[0].text, " There are some VORN/Derbo files to update into VORN");
    EXPECT_EQ(updates, 0);

    t.messages.Answer(mb::OK);
    logo.Timer2_Timer();
    EXPECT_EQ(updates, 1);
}

TEST(StartUp, AFreshAccountReachesTheMainWindowOnItsOwnFolders) {
    test::TestContext t;  // no program folder, no settings
    Context& ctx = t.ctx;
    const std::filesystem::path cwd = std::filesystem::current_path();
    Main main(ctx);
    // Binds the real commands, so the folders window and first-run setup run as in the program
    // rather than giving the not-available notice.
    WireMainMenu(ctx, main);
    Logo logo(ctx, main);

    // Any further question would show up in the titles checked below, which must hold Program
    // Folder alone.
    t.messages.Answer(mb::Yes);  // create the program folder: the only question
    logo.Form_Load();
    logo.show();
    logo.Timer2_Timer();
    EXPECT_EQ(main.Windows().Find("CPath"), nullptr);

    std::vector<std::string> titles;
    for (const auto& m : t.messages.shown) titles.push_back(m.title);
    EXPECT_EQ(titles, (std::vector<std::string>{"Program Folder"}));
    // The paths and a fresh installation's settings are written.
    EXPECT_EQ(ReadIni(ctx, "VornPaths", "ChtData"), "C:\\vornwin\\data\\");
    EXPECT_EQ(ctx.chartsettings.RsiP, 14);
    EXPECT_EQ(ctx.chartsettings.Av1D, 10);
    EXPECT_TRUE(main.isVisible());
    EXPECT_TRUE(
        main.windowTitle().endsWith(QStringLiteral("Current Data Folder C:\\vornwin\\data\\")))
        << main.windowTitle().toStdString();
    EXPECT_EQ(ctx.shell.System, "C:\\vornwin\\");
    EXPECT_EQ(ctx.shell.ChtMiscFolder, "C:\\vornwin\\chtmisc\\");
    EXPECT_EQ(ctx.shell.PathsMissing, 0);
    for (const char* folder : {"C:\\vornwin\\data", "C:\\vornwin\\chtbak"})
        EXPECT_TRUE(ctx.fs().FolderExists(folder)) << folder;
    EXPECT_TRUE(main.Item("mnuFile")->isEnabled());
    // There is no fixture here, so the working directory that the load changed is put back by
    // hand.
    std::filesystem::current_path(cwd);
}

}  // namespace
}  // namespace vorn
