// The settings file: the indicator, display and font settings loaded from
// it, and one key looked up by a fuzzed section and name.

#include "FuzzSupport.h"
#include "platform/Profile.h"
#include "settings/ChartSettingsLoad.h"
#include "settings/Settings.h"

using namespace vorn;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    const std::string section = in.ConsumeRandomLengthString(24);
    const std::string key = in.ConsumeRandomLengthString(24);
    const int buffer = in.ConsumeIntegralInRange<int>(0, 300);
    const std::string bytes = in.ConsumeRemainingBytesAsString();

    auto& tc = fuzz::FuzzContext();
    Context& ctx = tc.ctx;
    tc.WriteFile(IniPath(ctx), bytes);
    fuzz::Expect([&] { ReadProfileString(ctx.fs(), IniPath(ctx), section, key, "def", buffer); });
    fuzz::Expect([&] { LoadOscDefaults(ctx); });
    fuzz::Expect([&] { LoadDisplaySettings(ctx); });
    fuzz::Expect([&] { ReadChartFonts(ctx); });
    return 0;
}
