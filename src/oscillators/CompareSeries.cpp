#include "oscillators/CompareSeries.h"

#include <string_view>

#include "common/Context.h"
#include "common/Utilities.h"
#include "datafiles/PriceFile.h"
#include "platform/FileSystem.h"
#include "platform/Text.h"

namespace vorn {

namespace {

// Dates "yyyymmdd" compare as text.
template <class Dated>
void Pair(std::span<const Dated> items, std::span<const PriceRecord> compare,
          std::vector<std::int32_t>& out) {
    out.assign(items.size(), -1);
    if (compare.empty()) return;
    const std::int32_t n = static_cast<std::int32_t>(compare.size());
    const std::string_view last = compare.back().Date;
    std::int32_t c = -1;  // the latest compare record dated on or before the item
    for (std::size_t i = 0; i < items.size(); ++i) {
        const std::string_view date = items[i].Date;
        if (date > last) break;
        while (c + 1 < n && std::string_view(compare[c + 1].Date) <= date) ++c;
        out[i] = c;
    }
}

}  // namespace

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

void RatioWindow::Start(int period) {
    slots_.resize(static_cast<std::size_t>(period));
    count_ = 0;
    next_ = 0;
}

bool RatioWindow::Feed(float ratio, float& mean) {
    const int period = static_cast<int>(slots_.size());
    slots_[static_cast<std::size_t>(next_)] = ratio;
    if (++next_ == period) next_ = 0;
    if (count_ < period) ++count_;
    if (count_ < period) return false;
    double sum = 0;
    for (int i = next_; i < period; ++i) sum += slots_[static_cast<std::size_t>(i)];
    for (int i = 0; i < next_; ++i) sum += slots_[static_cast<std::size_t>(i)];
    mean = static_cast<float>(sum / period);
    return true;
}

}  // namespace vorn
