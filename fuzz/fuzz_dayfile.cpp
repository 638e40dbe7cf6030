// A downloaded day file's bytes through the check and the merge into a small
// data folder (three securities, one an advance/decline series), under a data
// service and for the whole-market service as the equities or the options
// package, with or without a mark of an unfinished earlier update of the
// day. Afterwards every price file must hold whole records in ascending date
// order and the name file whole records.

#include <cstdlib>
#include <filesystem>
#include <string>

#include "FuzzSupport.h"
#include "datafiles/PriceFile.h"
#include "download/UpdateRun.h"
#include "download/UpdateStatus.h"
#include "platform/Numbers.h"
#include "support/RecordBytes.h"

namespace {

using namespace vorn;

const std::string kData = "C:\\vornwin\\data\\";
const std::string kDownload = "C:\\vornwin\\download\\";

// The folder as each input finds it.
void FreshFolders(test::TestContext& t) {
    std::filesystem::remove_all(t.Host(kData));
    std::filesystem::remove_all(t.Host(kDownload));
    t.WriteFile(kData + "Names.dat", test::NameRecordBytes("BHP", 4) +
                                         test::NameRecordBytes("XAD", 3) +
                                         test::NameRecordBytes("OPTA", 4));
    t.WriteFile(kData + "BHP.WDT", test::PriceDay("19980910", 1, 2, 1, 1.5f, 100) +
                                       test::PriceDay("19980914", 1, 2, 1, 1.6f, 200));
    t.WriteFile(kData + "XAD.WDT", test::PriceDay("19980914", 0, 10, 5, 1005, 0));
    t.WriteFile(kData + "OPTA.WDT", test::PriceDay("19980911", 1, 1, 1, 1, 0));
}

void Verify(test::TestContext& t) {
    for (const auto& e : std::filesystem::directory_iterator(t.Host(kData))) {
        const std::string bytes = t.ReadFile(kData + e.path().filename().string());
        const std::string ext = e.path().extension().string();
        if (ext == ".dat" && bytes.size() % kNameRecordLength != 0) std::abort();
        if (ext != ".WDT") continue;
        if (bytes.size() % kPriceRecordLength != 0) std::abort();
        double last = -1;
        for (std::size_t at = 0; at < bytes.size(); at += kPriceRecordLength) {
            const double d = Val(std::string_view(bytes.data() + at, 8));
            if (d <= last) std::abort();
            last = d;
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static test::TestContext& t = fuzz::FuzzContext();
    static bool ready = [] {
        t.UseDefaultFolders();
        // The whole-market folders: everything into the one data folder.
        std::string wm;
        for (int i = 0; i < 7; ++i) wm += (i == 5 ? std::string(" 0") : kData) + "\r\n";
        t.WriteFile(t.ctx.shell.System + "WMPaths.lst", wm);
        return true;
    }();
    (void)ready;
    FuzzedDataProvider in(data, size);
    const int service = in.ConsumeIntegralInRange(1, 5);
    const bool options = in.ConsumeBool();
    const bool replace = in.ConsumeBool();
    // A mark of an unfinished earlier update of the day, its lines the same
    // bytes.
    const bool marked = in.ConsumeBool();
    const std::string bytes = in.ConsumeRemainingBytesAsString();

    FreshFolders(t);
    Context& ctx = t.ctx;
    ctx.shell.DataService = std::int16_t(service);
    ctx.shell.ChtData = kData;
    ctx.shell.DLPath = kDownload;
    ctx.shell.VolumeDivisor = 100;
    ctx.shell.UpdateAll = true;
    const UpdateRequest request{kDownload + "15SEP98.d", "15/9/98", false};
    t.WriteFile(request.file, service == 3 ? "" : bytes);
    if (service == 3) t.WriteFile(kDownload + (options ? "15SEP98.dop" : "15SEP98.dsu"), bytes);
    if (marked)
        t.WriteFile(request.file + (service == 3 ? "" : "X"),
                    "VORN unfinished update\r\n" + bytes);
    // The questions of the check: OK or Cancel.
    t.messages.answers.clear();
    t.messages.Answer(replace ? mb::OK : mb::Cancel);

    NoUpdateStatus status;
    UpdateTally tally;
    fuzz::Expect([&] { UpdateWholeMarket(ctx, status, request, tally, 2026); });
    Verify(t);
    return 0;
}
