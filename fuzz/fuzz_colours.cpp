// The colour files: the saved table "vornclr.dat", a scheme file and the
// printer answers "vornprn.dat", each read as at start-up.

#include "FuzzSupport.h"
#include "settings/Colours.h"

using namespace vorn;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    const std::string printer = in.ConsumeRandomLengthString(64);
    const std::string bytes = in.ConsumeRemainingBytesAsString();

    auto& tc = fuzz::FuzzContext();
    Context& ctx = tc.ctx;
    tc.WriteFile(ctx.shell.System + "vornclr.dat", bytes);
    tc.WriteFile(ctx.shell.System + "vornclr.WHT", bytes);
    tc.WriteFile(ctx.shell.System + "vornprn.dat", printer);
    fuzz::Expect([&] { LoadColourTable(ctx); });
    fuzz::Expect([&] { SetColourScheme(ctx, "White"); });
    fuzz::Expect([&] { LoadPrinterAnswers(ctx); });
    return 0;
}
