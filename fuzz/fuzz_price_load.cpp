// Price files through the chart's load, in every period and record type:
// the first bytes choose the load, the rest is the file.

#include "FuzzSupport.h"
#include "chart/BarSeries.h"
#include "datafiles/Records.h"
#include "platform/RecordFile.h"

using namespace vorn;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    LoadRequest request;
    request.period = static_cast<Period>(in.ConsumeIntegralInRange<int>(0, 3));
    request.RecType = in.ConsumeIntegralInRange<std::int16_t>(0, 6);
    request.VolumeWanted = in.ConsumeBool();
    const auto firstPick = in.ConsumeIntegral<std::uint16_t>();
    const auto lastPick = in.ConsumeIntegral<std::uint16_t>();
    const std::string bytes = in.ConsumeRemainingBytesAsString();

    auto& scratch = fuzz::ScratchFolder::Get();
    const std::string path = scratch.Write("PRICES.WDT", bytes);
    fuzz::Expect([&] {
        RecordFile file(scratch.fs(), path, kPriceRecordLength, RecordFile::Mode::ReadOnly);
        // The count is capped at kMaxRecords16 so that the record positions below fit in the int16
        // request fields.
        const std::int32_t count = std::min<std::int32_t>(file.Count(), kMaxRecords16);
        // A file shorter than one whole record stops here, before count becomes a divisor.
        if (count < 1) return;
        // FirstRecord falls in 1..count and PriceCount in FirstRecord..count. For example, with
        // count 10, firstPick 25 and lastPick 7: FirstRecord = 1 + 25 % 10 = 6, and PriceCount = 6
        // + 7 % 5 = 8.
        request.FirstRecord = static_cast<std::int16_t>(1 + firstPick % count);
        request.PriceCount =
            static_cast<std::int16_t>(request.FirstRecord + lastPick % (count - request.FirstRecord + 1));
        BarSeries series;
        PriceRecord last;
        LoadPriceData(request, file, series, last);
    });
    return 0;
}
