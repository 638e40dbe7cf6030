// A chart list file: opened as the list windows open it, and renumbered
// against a small name file as after a name-file rewrite (as a user list
// and as list Z).

#include "FuzzSupport.h"
#include "datafiles/ChartListEditing.h"
#include "datafiles/ChartLists.h"
#include "datafiles/NameFile.h"
#include "support/RecordBytes.h"

using namespace vorn;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto& tc = fuzz::FuzzContext();
    Context& ctx = tc.ctx;
    static const std::string names = test::NameFileBytes({"AMP", "BHP", "NAB", "WBC"});
    tc.WriteFile(NameFilePath(ctx.shell.ChtData), names);
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    tc.WriteFile(ChartListPath(ctx, 0), bytes);
    tc.WriteFile(ChartListPath(ctx, kScanListIndex), bytes);
    fuzz::Expect([&] { LoadChartListCodes(ctx, ChartListFileName(0)); });
    fuzz::Expect([&] { CheckSubLists(ctx); });
    return 0;
}
