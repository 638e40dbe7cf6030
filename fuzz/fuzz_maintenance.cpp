// A maintenance list's bytes as "Adjust.Lst" through MAKE ADJUSTMENTS over a
// small data folder of three securities, under the own service or the
// whole-market service (every market folder the one data folder, the
// download folder too). Afterwards nothing outside the data folder may have
// changed, every price file (kept or set aside) must hold whole records and
// the name file whole entries.

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

#include "FuzzSupport.h"
#include "adjust/AdjListRows.h"
#include "adjust/BulkRun.h"
#include "support/RecordBytes.h"

namespace {

using namespace vorn;
namespace fsys = std::filesystem;

const std::string kData = "C:\\vornwin\\data\\";

void FreshFolder(test::TestContext& t) {
    fsys::remove_all(t.Host(kData));
    t.WriteFile(kData + "Names.dat", test::NameFileBytes({"ABC", "DEF", "XYZ"}));
    std::string abc, def;
    for (int d = 1; d <= 20; ++d) {
        const std::string date = std::to_string(20040300 + d);
        abc += test::PriceDay(date, 2, 2.5f, 1.5f, 2, 1000 + d);
        def += test::PriceDay(date, 5, 5, 5, 5, 10 * d);
    }
    t.WriteFile(kData + "ABC.WDT", abc);
    t.WriteFile(kData + "DEF.WDT", def);
    t.WriteFile(kData + "XYZ.WDT", test::PriceDay("20040301", 1, 1, 1, 1, 1));
    t.WriteFile(kData + "ABC.txt", "T,8.25,20040302,2.00,note,1\r\n");
    t.WriteFile(kData + "SubListA.Dat", test::ChartListBytes({{3, "XYZ"}, {1, "ABC"}}));
    t.WriteFile(kData + "WMDef.Lst", "1,0,2\r\n1,0,-1\r\n");
    std::string main(61, ' ');
    main.replace(22, 6, "DEF   ");
    main.replace(54, 4, "-1 1");
    t.WriteFile(kData + "WMMain.OVS", main);
}

// Every file under the root but the data folder, with its size and time.
std::map<std::string, std::pair<std::uintmax_t, fsys::file_time_type>> Outside(
    const test::TestContext& t) {
    std::map<std::string, std::pair<std::uintmax_t, fsys::file_time_type>> files;
    const fsys::path data = t.Host(kData);
    for (auto it = fsys::recursive_directory_iterator(t.root()); it != fsys::end(it); ++it) {
        if (it->path() == data) {
            it.disable_recursion_pending();
            continue;
        }
        if (it->is_regular_file())
            files[it->path().string()] = {it->file_size(), it->last_write_time()};
        else
            files[it->path().string()] = {0, {}};
    }
    return files;
}

void Verify(test::TestContext& t) {
    for (const auto& e : fsys::directory_iterator(t.Host(kData))) {
        const std::string name = e.path().filename().string();
        const std::string bytes = t.ReadFile(kData + name);
        const std::string ext = e.path().extension().string();
        if (name == "Names.dat" && bytes.size() % kNameRecordLength != 0) std::abort();
        if ((ext == ".WDT" || ext.rfind(".OLD", 0) == 0) && bytes.size() % kPriceRecordLength != 0)
            std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static test::TestContext& t = fuzz::FuzzContext();
    static const auto outside = [] {
        t.UseDefaultFolders();
        std::string wm;
        for (int i = 0; i < 7; ++i) wm += (i == 5 ? std::string(" 0") : kData) + "\r\n";
        t.WriteFile(t.ctx.shell.System + "WMPaths.lst", wm);
        FreshFolder(t);
        return Outside(t);
    }();
    FuzzedDataProvider in(data, size);
    const bool wholeMarket = in.ConsumeBool();
    const std::string bytes = in.ConsumeRemainingBytesAsString();

    FreshFolder(t);
    Context& ctx = t.ctx;
    ctx.shell.DataService = wholeMarket ? 3 : 1;
    ctx.shell.ChtData = kData;
    ctx.shell.ChtMiscFolder = kData;
    ctx.shell.DownloadSystemFolder = kData;
    t.WriteFile(kData + "Adjust.Lst", bytes);

    fuzz::Expect([&] {
        AdjListFile file(AdjustListPath(kData));
        std::vector<MaintenanceItem> rows = RowsToShow(file.Load(ctx.fs()));
        MakeAdjustments(ctx, file, rows, [](const std::string&) {});
    });
    Verify(t);
    if (Outside(t) != outside) std::abort();
    return 0;
}
