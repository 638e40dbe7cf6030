// The multi-oscillator sets as stored in the user store: split into fields
// and panels, and loaded into the set-up dialog.

#include "FuzzSupport.h"
#include "oscillators/MultiOscSets.h"

using namespace vorn;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    const std::string set1 = in.ConsumeRandomLengthString(200);
    const std::string set2 = in.ConsumeRemainingBytesAsString();

    auto& tc = fuzz::FuzzContext();
    Context& ctx = tc.ctx;
    fuzz::Expect([&] {
        for (const std::string& name : MultiOscPanels(set1)) FindMultiOscName(name);
        MultiOscFields(set2);
        ctx.store().SaveSetting(ctx.shell.RegAppName, ctx.shell.RegSection, MultiOscKey(1), set1);
        ctx.store().SaveSetting(ctx.shell.RegAppName, ctx.shell.RegSection, MultiOscKey(2), set2);
        MultiOscSetup setup;
        setup.Open(ctx);
        setup.BoxClicked(2, 4);
        setup.ListDoubleClicked(set1);
        setup.BeforeClose(ctx);
    });
    return 0;
}
