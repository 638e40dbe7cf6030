// A security's trend-line file (".TND") and notes file (".Txt"), drawn on its
// chart in a fuzzed period and chart type as the chart window draws them.

#include "FuzzSupport.h"
#include "chart/AnnotationFiles.h"
#include "chart/ChartDrawer.h"
#include "chart/ChartState.h"
#include "platform/Dates.h"
#include "platform/Text.h"
#include "support/RecordBytes.h"
#include "support/RecordingPicture.h"

using namespace vorn;

namespace {

// 120 weekdays from 2 January 2024, closes rising from 2.00.
std::string Prices() {
    // Days whose WeekdayOf is 1 or 7 are skipped without advancing day, so the loop stops after
    // exactly 120 written records however many calendar days it passes.
    std::string bytes;
    int day = 0;
    for (std::int32_t d = DaySerialOf("20240102"); day < 120; ++d) {
        const std::string date = YmdOf(d);
        const int wd = WeekdayOf(date);
        if (wd == 1 || wd == 7) continue;
        // day++ runs before the volume is read, so the first record has close 2.00 and volume
        // 1001, and the 120th has close 2.00 + 0.01 × 119 = 3.19 and volume 1120.
        const float c = 2.0f + 0.01f * static_cast<float>(day++);
        bytes += test::PriceDay(date, c, c + 0.05f, c - 0.05f, c, 1000 + day);
    }
    return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    static const char* const kPeriods[] = {"A", "W", "M"};
    static const char* const kTypes[] = {"B", "C", "L"};
    // The picks run 0 to 2, so they always index inside the three-entry tables.
    const char* period = kPeriods[in.ConsumeIntegralInRange<int>(0, 2)];
    const char* type = kTypes[in.ConsumeIntegralInRange<int>(0, 2)];
    const int spacing = in.ConsumeIntegralInRange<int>(1, 6);
    // The trend-line bytes are capped at 4096; everything left over becomes the notes file.
    const std::string lines = in.ConsumeRandomLengthString(4096);
    const std::string notes = in.ConsumeRemainingBytesAsString();

    auto& tc = fuzz::FuzzContext();
    Context& ctx = tc.ctx;
    // Static, so the price bytes are built once and the same file is written for every input.
    static const std::string prices = Prices();
    tc.WriteFile(ctx.shell.ChtData + "XYZ.WDT", prices);
    tc.WriteFile(AnnotationPath(ctx.shell.ChtMiscFolder, "XYZ", ".TND"), lines);
    tc.WriteFile(AnnotationPath(ctx.shell.ChtMiscFolder, "XYZ", ".Txt"), notes);

    NameRecord& n = ctx.data.NameRec;
    // The code is padded to six characters and the name to 35, as a stored name record holds them.
    n.Code = "XYZ   ";
    n.Name = PadField("XYZ LIMITED", 35);
    n.RecType = 4;
    ctx.chartwin.ChartType = ChartKindOf(type);
    ctx.chartwin.ChartPeriod = PeriodOf(period);
    ctx.chartwin.Spacing = static_cast<std::int16_t>(spacing);
    // A fresh ChartState keeps anything from the previous input's drawing from carrying into this
    // one.
    ctx.chart = ChartState{};
    test::RecordingPicture pic(600, 400);
    PictureView view(pic);
    fuzz::Expect([&] { DrawMainChart(ctx, ctx.chart, view); });
    return 0;
}
