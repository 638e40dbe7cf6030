/*
 * Builds stored record bytes by filling a record struct, padding its text fields to their widths
 * and passing it to the encoders of datafiles/Records; PriceRecordAt runs the decoder the other
 * way.
 */
#include "support/RecordBytes.h"

#include "platform/Text.h"

namespace vorn::test {

std::string NameRecordBytes(const std::string& code, int recType, const std::string& name) {
    NameRecord r;
    r.Code = PadField(code, 6);
    r.RecType = static_cast<std::int16_t>(recType);
    r.Name = PadField(name, 35);
    std::string b(kNameRecordLength, '\0');
    EncodeNameRecord(r, b.data());
    return b;
}

std::string ChartListBytes(const std::vector<std::pair<int, std::string>>& entries) {
    std::string b;
    // Records are appended end to end in the order given; an empty entry list gives an empty
    // string.
    for (const auto& [n, code] : entries) {
        ChartListRecord r;
        r.NameRecNo = static_cast<std::int16_t>(n);
        r.Code = PadField(code, 6);
        char one[kChartListRecordLength];
        EncodeChartListRecord(r, one);
        b.append(one, sizeof one);
    }
    return b;
}

std::string NameFileBytes(const std::vector<std::string>& codes) {
    std::string b;
    for (const std::string& c : codes) b += NameRecordBytes(c, 4);
    return b;
}

std::string PriceRecordBytes(const PriceRecord& r) {
    std::string b(kPriceRecordLength, '\0');
    EncodePriceRecord(r, b.data());
    return b;
}

std::string PriceDay(const std::string& date, float open, float high, float low, float close,
                     int volume) {
    PriceRecord r;
    r.Date = date;
    r.Open = open;
    r.High = high;
    r.Low = low;
    r.Close = close;
    r.Volume = volume;
    return PriceRecordBytes(r);
}

PriceRecord PriceRecordAt(const std::string& bytes, int n) {
    PriceRecord r;
    // Record n starts (n - 1) record lengths in, so n must be at least 1 and the bytes must hold n
    // whole records; record 2 starts one record length in.
    DecodePriceRecord(bytes.data() + std::size_t(n - 1) * kPriceRecordLength, r);
    return r;
}

}  // namespace vorn::test
