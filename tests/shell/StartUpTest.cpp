// The hand-over's offer to update waiting downloads.
#include <gtest/gtest.h>

#include "shell/StartUp.h"
#include "support/TestContext.h"

namespace vorn {
namespace {

// A .D file waits in the default download folder. Services 1 to 5 each get their own wording in an
// OK/Cancel box titled "Downloaded Data", and the result is true only when the reply is OK.
TEST(WaitingDownloads, MessageByDataServiceOnlyWhenFilesWait) {
    test::TestContext t;
    t.UseDefaultFolders();
    auto& s = t.ctx.shell;
    t.WriteFile("C:\\vornwin\\download\\Out\\12JUN24.D", "x");

    const std::pair<int, const char*> cases[] = {
        {1, " There are some VORN/Derbo files to update into VORN"},
        {3, " There are some VORN/Derbo files to update into VORN"},
        {2, " There are some BOURSE files to update into VORN"},
        {4, " There are some Ex Internet data files to update into VORN"},
        {5, " There are some EIS downloaded files to update into VORN"},
    };
    for (const auto& [service, text] : cases) {
        t.messages.shown.clear();
        s.DataService = static_cast<std::int16_t>(service);
        t.messages.Answer(mb::OK);
        EXPECT_TRUE(OfferWaitingDownloads(t.ctx)) << service;
        ASSERT_EQ(t.messages.shown.size(), 1u);
        EXPECT_EQ(t.messages.shown[0].text, text);
        EXPECT_EQ(t.messages.shown[0].title, "Downloaded Data");
        EXPECT_EQ(t.messages.shown[0].style, mb::OKCancel);
    }
    t.messages.Answer(mb::Cancel);
    EXPECT_FALSE(OfferWaitingDownloads(t.ctx));

    // No search for other services; none when no file matches "*.d".
    t.messages.shown.clear();
    // Service 0 gives false without showing anything.
    s.DataService = 0;
    EXPECT_FALSE(OfferWaitingDownloads(t.ctx));
    s.DataService = 1;
    s.DLPath = "C:\\vornwin\\download\\In\\";
    // Only a .das file waits in the In folder, and it is not counted as a waiting download.
    t.WriteFile("C:\\vornwin\\download\\In\\12JUN24.das", "x");
    EXPECT_FALSE(OfferWaitingDownloads(t.ctx));
    // A missing or blank download folder ends the check quietly.
    s.DLPath = "C:\\vornwin\\nowhere\\";
    EXPECT_FALSE(OfferWaitingDownloads(t.ctx));
    s.DLPath = "";
    EXPECT_FALSE(OfferWaitingDownloads(t.ctx));
    EXPECT_TRUE(t.messages.shown.empty());

    // The description and the error number are set into a fixed three-line text, with the number
    // after "Error".
    EXPECT_EQ(WaitingDownloadErrorText("Permission denied", 70),
              "Error while checking for VORNDerbo download files not updated into VORN \n"
              "Check download paths and/or Modify Download Details \n"
              "( Permission denied   Error 70 )");
}

TEST(HandOver, PathsMissingWhenTheProgramFolderIsBlank) {
    test::TestContext t;
    // A System of only spaces counts as blank: PathsMissing becomes 1 and StartingUp is set. A
    // named folder gives PathsMissing 0.
    t.ctx.shell.System = "  ";
    BeginHandOver(t.ctx);
    EXPECT_EQ(t.ctx.shell.PathsMissing, 1);
    EXPECT_TRUE(t.ctx.shell.StartingUp);
    test::TestContext u;
    u.ctx.shell.System = "C:\\vornwin\\";
    BeginHandOver(u.ctx);
    EXPECT_EQ(u.ctx.shell.PathsMissing, 0);
}

}  // namespace
}  // namespace vorn
