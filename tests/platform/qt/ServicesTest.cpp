// The single-instance lock, the window registry, timers and the host.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTextBrowser>

#include "platform/qt/QtHost.h"
#include "platform/qt/SingleInstance.h"
#include "platform/qt/Timer.h"
#include "platform/qt/WindowRegistry.h"
#include "support/TestContext.h"
#include "support/qt/WindowChecks.h"

namespace vorn {
namespace {

// The first lock creates the missing "config" folder along with its lock file. While that lock is
// held, a second object is refused and reports Held() as false. Once the first calls Release, the
// second can take the same file.
TEST(SingleInstanceLock, SecondHolderIsRefused) {
    QTemporaryDir dir;
    // The folder sits one level below a fresh temporary directory, so it does not exist until
    // TryAcquire makes it.
    const std::filesystem::path folder = dir.path().toStdString() + "/config";
    SingleInstanceLock first, second;
    EXPECT_TRUE(first.TryAcquire(folder));  // creates the folder
    EXPECT_TRUE(std::filesystem::exists(folder / SingleInstanceLock::kFileName));
    EXPECT_FALSE(second.TryAcquire(folder));
    EXPECT_FALSE(second.Held());
    first.Release();
    EXPECT_TRUE(second.TryAcquire(folder));
}

// The overload that takes the mounts puts the lock in the configuration folder, under the file
// name vorn.lock.
TEST(SingleInstanceLock, LivesInTheConfigurationFolder) {
    test::TestContext t;
    SingleInstanceLock first, second;
    EXPECT_TRUE(first.TryAcquire(t.ctx.fs().mounts()));
    EXPECT_TRUE(std::filesystem::exists(t.ctx.fs().mounts().ConfigFolder() / "vorn.lock"));
    EXPECT_FALSE(second.TryAcquire(t.ctx.fs().mounts()));
}

// Records the order windows close in; may refuse.
class Window : public QWidget {
public:
    // The log is held by reference, so the test's vector must outlive every Window that writes to
    // it.
    Window(std::vector<std::string>& log, std::string name) : log_(log), name_(std::move(name)) {}
    // When set, closeEvent ignores the close: the window stays open and nothing is logged.
    bool refuse = false;

protected:
    // Only an accepted close appends the name, so the log shows which closes went through and in
    // what order.
    void closeEvent(QCloseEvent* e) override {
        if (refuse) {
            e->ignore();
            return;
        }
        log_.push_back(name_);
        e->accept();
    }

private:
    std::vector<std::string>& log_;
    std::string name_;
};

// Main, A, B and C are registered in that order, so UnloadAll is expected to close C, then B, then
// A, and to leave the main window passed in.
TEST(WindowRegistry, UnloadsLastFirstExceptTheMainWindow) {
    std::vector<std::string> log;
    Window main(log, "Main"), a(log, "A"), b(log, "B"), c(log, "C");
    WindowRegistry reg;
    reg.Register(&main, "VornMain");
    reg.Register(&a, "DataForm");
    reg.Register(&b, "ChartWin");
    reg.Register(&c, "TaskBox");
    reg.Register(&a, "DataForm");  // again: keeps its place
    // Find ignores case: "chartwin" finds the window registered as "ChartWin".
    EXPECT_EQ(reg.Find("chartwin"), &b);
    EXPECT_EQ(reg.Find("Nothing"), nullptr);
    {
        Window d(log, "D");
        reg.Register(&d, "Temp");
        EXPECT_TRUE(reg.IsLoaded("Temp"));
    }
    EXPECT_FALSE(reg.IsLoaded("Temp"));  // a destroyed window leaves by itself

    // With B refusing, UnloadAll closes C, stops at B and returns false; A is never tried, so only
    // C is logged.
    b.refuse = true;
    EXPECT_FALSE(reg.UnloadAll(&main));
    EXPECT_EQ(log, (std::vector<std::string>{"C"}));
    b.refuse = false;
    // C is not logged a second time; this pass closes B, then A.
    EXPECT_TRUE(reg.UnloadAll(&main));
    EXPECT_EQ(log, (std::vector<std::string>{"C", "B", "A"}));
    EXPECT_EQ(reg.Windows(), (std::vector<QWidget*>{&main}));
}

// The interval is 5 ms and there is no parent; the timer only ticks while the event loop is
// pumped.
TEST(Timer, RunsWhileEnabledAndStopsWhenDisabled) {
    int ticks = 0;
    Timer t(5, nullptr);
    t.onTimer = [&] {
        // The handler turns the timer off from inside its own third tick, so the count must stop
        // at exactly 3.
        if (++ticks == 3) t.SetEnabled(false);
    };
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 100) QApplication::processEvents(QEventLoop::AllEvents, 5);
    // A new Timer starts disabled, so 100 ms of pumped events give no tick.
    EXPECT_EQ(ticks, 0);  // not enabled yet
    t.SetEnabled(true);
    // The third tick disables it: wait for that, however late the ticks come.
    EXPECT_TRUE(test::RunEventsUntil([&] { return !t.Enabled(); }));
    EXPECT_EQ(ticks, 3);

    t.SetInterval(0);  // an interval of 0 keeps it from running
    t.SetEnabled(true);
    clock.restart();
    while (clock.elapsed() < 50) QApplication::processEvents(QEventLoop::AllEvents, 5);
    EXPECT_EQ(ticks, 3);
}

// HelpPagePath turns a help file into "help\<topic>.html" beside it. For example,
// C:\vornwin\vgrhlp32.hlp with topic 370 becomes C:\vornwin\help\370.html.
TEST(QtHost, HelpOpensTheTopicPageOrNamesFileAndTopic) {
    test::TestContext t;
    // The page is written in upper case (HELP\99.HTML), while HelpPagePath builds lower case;
    // topic 99 must still be found.
    t.WriteFile("C:\\vornwin\\HELP\\99.HTML", "<html><body>Main window</body></html>");
    QtHost host(t.messages, t.ctx.fs());
    EXPECT_EQ(QtHost::HelpPagePath("C:\\vornwin\\vgrhlp32.hlp", 370),
              "C:\\vornwin\\help\\370.html");

    host.ShowHelp("C:\\vornwin\\vgrhlp32.hlp", 99);  // names match regardless of case
    EXPECT_TRUE(t.messages.shown.empty());
    ASSERT_NE(host.HelpWindow(), nullptr);
    EXPECT_TRUE(host.HelpWindow()->toPlainText().contains(QStringLiteral("Main window")));

    // Topic 370 has no page, so a single message names both the topic and the help file.
    host.ShowHelp("C:\\vornwin\\vgrhlp32.hlp", 370);
    ASSERT_EQ(t.messages.shown.size(), 1u);
    EXPECT_EQ(t.messages.shown[0].text,
              "Help topic 370 of the help file C:\\vornwin\\vgrhlp32.hlp is not available.");

    // The screen size is reported in twips and must be positive for each axis.
    EXPECT_GT(host.ScreenWidthTwips(), 0);
    EXPECT_GT(host.ScreenHeightTwips(), 0);
}

}  // namespace
}  // namespace vorn
