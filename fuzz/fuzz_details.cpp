// The security details: the bytes are the downloaded "SecurityDetails.Asx.Stk",
// imported into the details file, its index and its labels; then the written
// files are read back as the details window and the fundamentals table read
// them (labels, every row, each code's look-up, price and yield cells).

#include <algorithm>
#include <filesystem>

#include "FuzzSupport.h"
#include "details/Fundamentals.h"
#include "details/SecurityDetails.h"
#include "details/StockDetails.h"
#include "download/SecurityDetailsImport.h"
#include "download/UpdateStatus.h"

using namespace vorn;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto& tc = fuzz::FuzzContext();
    Context& ctx = tc.ctx;
    ctx.shell.DataService = 1;
    ctx.shell.DownloadInFolder = "C:\\derbo\\In\\";
    ctx.shell.DownloadSystemFolder = "C:\\derbo\\System\\";
    const std::string sys = ctx.shell.DownloadSystemFolder;
    for (const char* name : {kDetailsFileName, kDetailsIndexName, kDetailsHeaderName})
        if (tc.Exists(sys + name)) std::filesystem::remove(tc.Host(sys + name));
    tc.WriteFile(ctx.shell.DownloadInFolder + kDetailsDownloadName,
                 std::string(reinterpret_cast<const char*>(data), size));

    NoUpdateStatus status;
    fuzz::Expect([&] { ImportSecurityDetails(ctx, status); });
    fuzz::Expect([&] {
        const DetailLabels labels = ReadDetailLabels(ctx.fs(), sys);
        if (labels.status != DetailLabels::Status::Ok) return;
        const std::string vnx = tc.ReadFile(sys + kDetailsFileName);
        const size_t records = vnx.size() / kDetailsRecordLength;
        // The table's rows, as far as a table of this size is worth filling.
        const int columns = std::min(labels.count, 400);
        for (size_t r = 0; r < records && r < 200; ++r) {
            const SecurityDetailsRecord rec = DecodeDetailsRecord(
                std::string_view(vnx).substr(r * kDetailsRecordLength, kDetailsRecordLength));
            const std::vector<std::string> row = DetailsRowTexts(rec, columns);
            PriceYieldCells(row.size() >= size_t(kDividendColumn) ? row[kDividendColumn - 1] : "",
                            1.5f);
            if (r < 20) LookUpStockDetails(ctx.fs(), ctx.shell, labels, rec.Code);
        }
    });
    return 0;
}
