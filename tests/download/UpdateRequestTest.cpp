// The update run driven by its request alone: an "Update All" pass of the
// own service (bulletins, the details import, new securities, a day already
// merged once) followed by a whole-market day leaves exactly the files, the
// final lines and the results recorded from the run as the update window
// drove it before the request existed.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "download/UpdateRun.h"
#include "download/UpdateStatus.h"
#include "download/SecurityDetailsImport.h"
#include "platform/Text.h"
#include "support/FileChangeFaults.h"
#include "support/RecordBytes.h"
#include "support/TestContext.h"

namespace vorn {
namespace {

// Keeps the latest Stage and Step lines so each run's final pair can be recorded.
struct StepLines : NoUpdateStatus {
    std::string step, stage;
    void Show(StatusLine line, const std::string& text) override {
        if (line == StatusLine::Step) step = text;
        if (line == StatusLine::Stage) stage = text;
    }
};

const char* const kDl = "C:\\vornwin\\download\\Out\\";
const char* const kIn = "C:\\vornwin\\download\\In\\";

// Builds one price line, with %g keeping whole numbers short: Line("BHP", "19980915", 4, 77) is
// BHP,19980915,4,4,4,4,1000,77 plus CRLF, 30 bytes.
std::string Line(const std::string& code, const char* ymd, float close, int eighth = 0) {
    char c[32];
    std::snprintf(c, sizeof c, "%g", close);
    return code + "," + ymd + "," + c + "," + c + "," + c + "," + c + ",1000," +
           std::to_string(eighth) + "\r\n";
}

// The own service's two days and the whole-market day, with the bulletins
// and the details download of the own service's first day.
void Downloads(test::TestContext& t) {
    auto& s = t.ctx.shell;
    s.DownloadInFolder = kIn;
    s.DownloadOutFolder = kDl;
    s.DownloadSystemFolder = "C:\\vornwin\\download\\System\\";
    s.WMOptionsPath = "C:\\wm\\options\\";
    t.WriteFile(s.DownloadSystemFolder + "keep", "");
    const std::string data = s.ChtData;
    // BHP and QUIET start with two stored days each. QUIET gets no new price line, so its file
    // stays at 100 bytes while BHP grows to 200.
    for (const char* code : {"BHP", "QUIET"})
        t.WriteFile(data + code + ".WDT", test::PriceDay("19980911", 2, 2, 2, 2, 10) +
                                              test::PriceDay("19980914", 3, 3, 3, 3, 10));
    t.WriteFile(data + "Names.dat", test::NameFileBytes({"BHP", "QUIET"}));
    const std::string dl = kDl, in = kIn;
    // These two lines make 59 bytes (30 + 29), the size 15SEP98.dX has once the day is merged.
    t.WriteFile(dl + "15SEP98.d", Line("BHP", "19980915", 4, 77) + Line("NEW", "19980915", 1));
    // These two lines make 66 bytes, the size 16SEP98.dX ends with, so the earlier .dX is replaced
    // by this day's content.
    t.WriteFile(dl + "16SEP98.d", Line("NEW", "19980916", 2) + Line("BHP", "19980916", 4.5f));
    t.WriteFile(dl + "16SEP98.dX", Line("BHP", "19980916", 9));  // merged once before
    t.WriteFile(in + "15SEP98.Asx.Btn", "NI,BHP,ASX.STK,,N,15SEP98,1,4\r\nBI,A:B,SUM,,N\r\n");
    t.WriteFile(in + "16SEP98.Asx.Btn", "DC,QUIET,ASX.STK,,N,16SEP98,1,4\r\n");
    // This 48-byte download is kept as SecurityDetails.Asx.Bak. Its two rows give the 624-byte
    // details file, two 312-byte records, and a 10-byte index.
    t.WriteFile(in + kDetailsDownloadName, "Code,SHORTDESCRIPTION\r\nBHP,BHP LTD\r\nNEW,NEW CO\r\n");

    // WMPaths.lst gets seven lines, the sixth being " 1" in place of a folder, 98 bytes in all.
    // Every other folder gets a keep file so it exists.
    const char* folders[] = {"equities", "indices", "futures", "overseas", "options", "", "asx"};
    std::string paths;
    for (int i = 0; i < 7; ++i) {
        paths += i == 5 ? std::string(" 1") : "C:\\wm\\" + std::string(folders[i]) + "\\";
        paths += "\r\n";
        if (i != 5) t.WriteFile("C:\\wm\\" + std::string(folders[i]) + "\\keep", "");
    }
    t.WriteFile(s.System + "WMPaths.lst", paths);
    // The whole-market day file itself is empty. Its parts are the .dsu, .dix and .dop files,
    // whose securities land in the equities, indices and options folders.
    t.WriteFile(dl + "17SEP98.d", "");
    t.WriteFile(dl + "17SEP98.dsu", Line("BHP", "19980917", 5) + Line("ABCWXY", "19980917", 1));
    t.WriteFile(dl + "17SEP98.dix", Line("XJO", "19980917", 3000));
    t.WriteFile(dl + "17SEP98.dop", "XYZ,19980901,1,1,1,1,1,14,C\r\n");
}

// Each byte is XORed in and the value multiplied, so a changed, added or moved byte almost surely
// changes the digest.
std::uint64_t Fnv1a(const std::string& bytes) {
    std::uint64_t h = 14695981039346656037ull;
    for (unsigned char c : bytes) h = (h ^ c) * 1099511628211ull;
    return h;
}

// Every file by its path, size and digest, one a line.
std::string Digest(const std::map<std::string, std::string>& tree) {
    // Map order gives a stable listing, and folders appear with size 0.
    std::string out;
    char buf[64];
    for (const auto& [path, bytes] : tree) {
        std::snprintf(buf, sizeof buf, " %zu %016llx\n", bytes.size(),
                      static_cast<unsigned long long>(Fnv1a(bytes)));
        out += path + buf;
    }
    return out;
}

TEST(UpdateRequestTest, TheRequestAloneGivesTheFilesOfTheWindowsRun) {
    test::TestContext t;
    Context& ctx = t.ctx;
    t.UseDefaultFolders();
    Downloads(t);
    // Any message box would be answered OK, but the runs are expected to show none.
    t.messages.Answer(mb::OK);
    ctx.shell.UpdateAll = true;

    UpdateTally tally;
    std::string shown;
    // Records each run as digits for ended, lastMode, finished, removeEntry and unfinished,
    // followed by the final Stage and Step lines.
    auto run = [&](const std::string& day, const char* date, bool more) {
        StepLines status;
        const UpdateRunResult r =
            UpdateWholeMarket(ctx, status, UpdateRequest{kDl + day, date, more}, tally, 2026);
        shown += day + ": " + std::to_string(r.ended) + std::to_string(int(r.lastMode)) +
                 std::to_string(r.finished) + std::to_string(r.removeEntry) +
                 std::to_string(r.unfinished) + " [" + status.stage + "] [" + status.step + "]\n";
    };
    ctx.shell.DataService = 1;
    // The first day is run with more to follow, so it does not finish (00000). The second ends the
    // pass and reports finished and entry removal.
    run("15SEP98.d", "15/9/98", true);
    run("16SEP98.d", "16/9/98", false);
    ctx.shell.DataService = 3;
    // The tally is reset so the whole-market day's count does not carry the own service's.
    tally = {};
    run("17SEP98.d", "17/9/98", false);

    std::string messages;
    for (const auto& m : t.messages.shown) messages += m.text + "\n";
    EXPECT_EQ(messages, "");
    EXPECT_EQ(shown, R"(15SEP98.d: 00000 [Updating ] [ Security details imported: 2 securities]
16SEP98.d: 00110 [FINISHED] [ Data files updated with C:\vornwin\download\Out\16SEP98.d; 1 codes that cannot name a file passed over; security details imported: 2 securities]
17SEP98.d: 00110 [FINISHED] [ Data files updated with C:\vornwin\download\Out\17SEP98.dop]
)");
    // Bulletins stay in In and are copied to Out as .Btx. The two own-service days are kept as
    // .dX, and the empty 17SEP98.d is gone.
    EXPECT_EQ(Digest(test::FolderContents(t.root())), R"(c/ 0 cbf29ce484222325
c/vornwin/ 0 cbf29ce484222325
c/vornwin/WMPaths.lst 98 ef143be0480802d7
c/vornwin/chtbak/ 0 cbf29ce484222325
c/vornwin/chtmisc/ 0 cbf29ce484222325
c/vornwin/chtsave/ 0 cbf29ce484222325
c/vornwin/data/ 0 cbf29ce484222325
c/vornwin/data/Adjust.Lst 64 b20052bc124016c6
c/vornwin/data/BHP.WDT 200 e636cf9f627c8c18
c/vornwin/data/NEW.WDT 100 3969199877101948
c/vornwin/data/Names.dat 288 255eb1b3af0034be
c/vornwin/data/QUIET.WDT 100 666201c1b91e713a
c/vornwin/download/ 0 cbf29ce484222325
c/vornwin/download/In/ 0 cbf29ce484222325
c/vornwin/download/In/15SEP98.Asx.Btn 46 b5e1b7e84b3b00bd
c/vornwin/download/In/16SEP98.Asx.Btn 33 bae4a4ce2f034a54
c/vornwin/download/In/SecurityDetails.Asx.Bak 48 87839877e1e2cf3b
c/vornwin/download/Out/ 0 cbf29ce484222325
c/vornwin/download/Out/15SEP98.Asx.Btx 46 b5e1b7e84b3b00bd
c/vornwin/download/Out/15SEP98.dX 59 de32aaa7feb537df
c/vornwin/download/Out/16SEP98.Asx.Btx 33 bae4a4ce2f034a54
c/vornwin/download/Out/16SEP98.dX 66 a1c57a1761f4121b
c/vornwin/download/Out/17SEP98.dix 41 a421cffaa6a2ff32
c/vornwin/download/Out/17SEP98.dop 29 ea4137d79562296f
c/vornwin/download/Out/17SEP98.dsu 61 bee8412693bec517
c/vornwin/download/System/ 0 cbf29ce484222325
c/vornwin/download/System/STKHeader.txt 23 97cd72fc8f531613
c/vornwin/download/System/Sdix1.inx 10 68ceae5788788958
c/vornwin/download/System/SecurityDetails.Vnx 624 3a589f9dc55973df
c/vornwin/download/System/keep 0 cbf29ce484222325
c/wm/ 0 cbf29ce484222325
c/wm/asx/ 0 cbf29ce484222325
c/wm/asx/keep 0 cbf29ce484222325
c/wm/equities/ 0 cbf29ce484222325
c/wm/equities/ABCWXY.WDT 50 47614fd4e5b3f2b4
c/wm/equities/BHP.WDT 50 67ea7c8a7376f094
c/wm/equities/Names.dat 192 3335a0ab3efe08dc
c/wm/equities/keep 0 cbf29ce484222325
c/wm/futures/ 0 cbf29ce484222325
c/wm/futures/keep 0 cbf29ce484222325
c/wm/indices/ 0 cbf29ce484222325
c/wm/indices/Names.dat 96 12a27314044cb2fe
c/wm/indices/XJO.WDT 50 484d468171df3f54
c/wm/indices/keep 0 cbf29ce484222325
c/wm/options/ 0 cbf29ce484222325
c/wm/options/Names.dat 96 b58dd046f143b3d5
c/wm/options/XYZ.WDT 50 f0ef619892308097
c/wm/options/keep 0 cbf29ce484222325
c/wm/overseas/ 0 cbf29ce484222325
c/wm/overseas/keep 0 cbf29ce484222325
windows/ 0 cbf29ce484222325
)");
}

}  // namespace
}  // namespace vorn
