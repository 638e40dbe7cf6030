#include "oscillators/CompareSeries.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "chart/CompareFile.h"
#include "common/Context.h"
#include "common/Utilities.h"
#include "datafiles/PriceFile.h"
#include "platform/FileSystem.h"
#include "platform/Numbers.h"
#include "platform/Text.h"

namespace vorn {

namespace {

// A date "yyyymmdd" as a number that orders as the text does (a shorter text
// as if filled with blanks, as a fixed field is).
std::uint64_t DateKey(std::string_view date) {
    unsigned char bytes[8] = {' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '};
    std::memcpy(bytes, date.data(), std::min<std::size_t>(date.size(), 8));
    std::uint64_t key = 0;
    for (unsigned char b : bytes) key = key << 8 | b;
    return key;
}

template <class Dated>
void Pair(std::span<const Dated> items, std::span<const PriceRecord> compare,
          std::vector<std::int32_t>& out) {
    out.assign(items.size(), -1);
    if (compare.empty()) return;
    const std::int32_t n = static_cast<std::int32_t>(compare.size());
    const std::uint64_t last = DateKey(compare.back().Date);
    std::int32_t c = -1;  // the latest compare record dated on or before the item
    std::uint64_t next = DateKey(compare[0].Date);  // the date of record c + 1
    for (std::size_t i = 0; i < items.size(); ++i) {
        const std::uint64_t date = DateKey(items[i].Date);
        if (date > last) break;
        while (c + 1 < n && next <= date) {
            ++c;
            if (c + 1 < n) next = DateKey(compare[static_cast<std::size_t>(c) + 1].Date);
        }
        out[i] = c;
    }
}

}  // namespace

std::string CheckedCompareName(Context& ctx) {
    ctx.chart.CompName = CheckRMXFile(ctx.fs(), ctx.messages(), ctx.chartsettings.CompFile);
    return Trim(ctx.chart.CompName);
}

bool ReadCompareFile(const Context& ctx, std::vector<PriceRecord>& out) {
    out.clear();
    // A name with "*" or "?" would be taken for a pattern.
    const std::string path = Trim(ctx.chartsettings.CompFile);
    if (HasWildcards(path) || !FileExists(ctx, path)) return false;
    ReadPriceFile(ctx.fs(), path, out);
    return true;
}

void PairByDate(std::span<const Bar> bars, std::span<const PriceRecord> compare,
                std::vector<std::int32_t>& out) {
    Pair(bars, compare, out);
}

void PairByDate(std::span<const PriceRecord> records, std::span<const PriceRecord> compare,
                std::vector<std::int32_t>& out) {
    Pair(records, compare, out);
}

std::optional<float> PairedRatio(float close, std::int32_t pair,
                                 std::span<const PriceRecord> compare) {
    if (pair < 0 || close == 0) return std::nullopt;
    return static_cast<float>(static_cast<double>(compare[static_cast<std::size_t>(pair)].Close) /
                              (close * 100.0));
}

void RatioWindow::Start(int period, bool sumAfresh) {
    slots_.resize(static_cast<std::size_t>(period));
    count_ = 0;
    next_ = 0;
    sum_ = 0;
    afresh_ = sumAfresh;
}

bool RatioWindow::Feed(float ratio, float& mean) {
    const int period = static_cast<int>(slots_.size());
    float& slot = slots_[static_cast<std::size_t>(next_)];
    if (count_ == period) sum_ -= slot;
    slot = ratio;
    sum_ += ratio;
    if (++next_ == period) next_ = 0;
    if (count_ < period) ++count_;
    if (count_ < period) return false;
    if (afresh_) {
        // Oldest first: from the next slot to the end, then from the start.
        float sum = 0;
        for (int i = next_; i < period; ++i) sum += slots_[static_cast<std::size_t>(i)];
        for (int i = 0; i < next_; ++i) sum += slots_[static_cast<std::size_t>(i)];
        mean = sum / static_cast<float>(period);
        return true;
    }
    // Summed afresh once a round, oldest first: the running sum of singles
    // in double is exact for ratios of any likely spread, and a rounding
    // left by an unlikely one lasts no longer than a round.
    if (next_ == 0) {
        sum_ = 0;
        for (float v : slots_) sum_ += v;
    }
    mean = static_cast<float>(sum_ / period);
    return true;
}

PositionMean::PositionMean(int count) : slots_(static_cast<std::size_t>(std::max(count, 0))) {}

bool PositionMean::Add(std::int16_t y) {
    const int count = static_cast<int>(slots_.size());
    if (count == 0) return false;
    std::int16_t& slot = slots_[static_cast<std::size_t>(added_ % count)];
    if (added_ >= count) sum_ -= slot;
    slot = y;
    sum_ += y;
    if (++added_ < count) return false;
    Current = CInt(static_cast<double>(sum_) / count);
    return true;
}

}  // namespace vorn
