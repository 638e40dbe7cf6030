#pragma once
// The steps of the load's loops over price records that the plain and the
// wide loops share: the fields of a record read from the file's bytes, and
// the bars written from them.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>

#include "chart/BarLoops.h"
#include "datafiles/Records.h"
#include "platform/Errors.h"
#include "platform/RecordFile.h"

namespace vorn::barloops {

// The lowest price's start value, which no price reaches.
inline constexpr float kLowStart = 100000;

// The four prices of a record (open, high, low, close) are handled together,
// as one vector loaded straight from the file's little-endian bytes.
static_assert(std::endian::native == std::endian::little);
static_assert(pricefield::High == pricefield::Open + 4 && pricefield::Low == pricefield::Open + 8 &&
              pricefield::Close == pricefield::Open + 12);
using PriceBits = std::uint32_t __attribute__((vector_size(16)));
using Prices = float __attribute__((vector_size(16)));
inline constexpr int kHigh = 1, kLow = 2, kClose = 3;  // lanes (the open is lane 0)

inline PriceBits PriceBitsAt(const char* record) {
    PriceBits v;
    std::memcpy(&v, record + pricefield::Open, sizeof v);
    return v;
}
inline Prices AsPrices(PriceBits v) {
    return std::bit_cast<Prices>(v);
}

// A damaged file can hold prices that are no finite number (all exponent
// bits set): those read as 0 (no price).
inline constexpr std::uint32_t kExponent = 0x7f800000u;
inline Prices Finite(PriceBits v) {
    return AsPrices(v & ((v & kExponent) != kExponent));
}
inline float FiniteOf(std::uint32_t bits) {
    return (bits & kExponent) != kExponent ? std::bit_cast<float>(bits) : 0.0f;
}
inline float PriceAt(const char* record, int offset) {
    return FiniteOf(static_cast<std::uint32_t>(rec::GetI32(record, offset)));
}
// The record carries an adjustment factor (one that is not 0).
inline bool HasFactor(const char* record) {
    return (static_cast<std::uint32_t>(rec::GetI32(record, pricefield::AdjFactor)) << 1) != 0;
}

inline void SetDate(Bar& b, const char* record) {
    std::memcpy(b.Date.chars.data(), record + pricefield::Date, pricefield::DateWidth);
}

// Record j of the records at `bytes`.
inline const char* RecordAt(const char* bytes, int j) {
    return bytes + static_cast<std::size_t>(j) * kPriceRecordLength;
}

// A record's volume, in hundreds for a monthly bar.
template <bool Monthly>
std::int32_t PeriodVolume(const char* record) {
    const std::int32_t v = rec::GetI32(record, pricefield::Volume);
    return Monthly ? v / 100 : v;
}

// Records `from` to `end` - 1 of `bytes` make the period of bar k: fails at
// the record whose volume takes their sum beyond 32 bits, if there is one,
// with `stop` telling where.
template <bool Monthly>
void CheckPeriodVolume(const char* bytes, int from, int end, int k, PeriodStop& stop) {
    std::int64_t sum = 0;
    for (int j = from; j < end; ++j) {
        sum += PeriodVolume<Monthly>(RecordAt(bytes, j));
        if (sum > std::numeric_limits<std::int32_t>::max() ||
            sum < std::numeric_limits<std::int32_t>::min()) {
            stop = {j, k};
            throw VbError(err::Overflow);
        }
    }
}

// A period's open: the first non-zero open of records `from` to `end` - 1.
inline float PeriodOpen(const char* bytes, int from, int end) {
    float open = 0;
    for (int j = from; j < end && open == 0; ++j)
        open = PriceAt(RecordAt(bytes, j), pricefield::Open);
    return open;
}

// The bar of record j (at `p`) that is not full: a record without a close
// stands at the previous bar's close, and a share or index without a high
// (`spanOfClose`) at its close. Takes the record's prices into the running
// extremes, from the closes alone when `closeOnly`.
__attribute__((always_inline)) inline void LoadPartialDay(const char* p, int j, Bar* bars,
                                                          bool spanOfClose, bool closeOnly,
                                                          float& high, float& low) {
    float h = PriceAt(p, pricefield::High), l = PriceAt(p, pricefield::Low);
    const float c = PriceAt(p, pricefield::Close);
    float o = PriceAt(p, pricefield::Open), bh = h, bl = l, bc = c;
    // No trade: the bar stands at the previous bar's close.
    if (c == 0 && j > 0) o = bh = bl = bc = bars[j - 1].Close;
    if (h == 0 && spanOfClose) o = bh = bl = bc;
    Bar& b = bars[j];
    b.Open = o;
    b.High = bh;
    b.Low = bl;
    b.Close = bc;
    if (h == 0 || closeOnly) h = c;
    if (l == 0 || closeOnly) l = c;
    if (h > high) high = h;
    if (l != 0 && l < low) low = l;
}

// Writes a weekly or monthly bar: `last` is the period's last record, `open`
// its first non-zero open, `high` and `low` its extremes (low at kLowStart when
// no price was non-zero), `carried` the close carried on and `lastRecord` the
// number of the last record, which alone may carry an adjustment.
__attribute__((always_inline)) inline void FillPeriodBar(Bar& b, const char* last,
                                                         std::int16_t recType, float open,
                                                         float high, float low, float carried,
                                                         std::int32_t volume,
                                                         std::int16_t lastRecord) {
    const float lastClose = PriceAt(last, pricefield::Close);
    const bool lowFound = low < kLowStart;  // a non-zero low (or close) was found
    SetDate(b, last);
    if (lastClose != 0) {
        if (RecordTypeOf(recType) == RecordType::AdvanceDecline) {
            b.Open = b.High = b.Low = b.Close = lastClose;
        } else {
            // A period without a non-zero high keeps the high of 0 (the bar
            // is not drawn, as a daily bar without a high is not); one
            // without a non-zero low takes the last non-zero close rather
            // than the search's start value.
            b.Open = open;
            b.High = high;
            b.Low = lowFound ? low : carried;
            b.Close = lastClose;
        }
    } else {
        b.Open = open != 0 ? open : carried;
        b.High = high != 0 ? high : carried;
        b.Low = lowFound ? low : carried;
        b.Close = carried;
    }
    b.Volume = volume;
    b.AdjRecord = HasFactor(last) ? lastRecord : std::int16_t{0};
}

}  // namespace vorn::barloops
