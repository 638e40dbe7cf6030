/*
 * Feeds each y into a ten-slot window. The simple mode recomputes the mean on every call from the
 * tenth on, while the exponential mode seeds from the first ten's mean and then blends.
 */
#include "chart/TenBarAverage.h"

#include <numeric>

#include "platform/Numbers.h"

namespace vorn {

namespace {

std::int16_t MeanOf(const std::array<std::int16_t, 10>& w) {
    const std::int32_t sum = std::accumulate(w.begin(), w.end(), std::int32_t{0});
    return CInt(sum / 10.0);
}

}  // namespace

void TenBarAverage::Add(std::int16_t y) {
    if (!exponential_) {
        if (count_ < 10) ++count_;
        window_[count_ - 1] = y;
        if (count_ < 10) return;
        average_ = MeanOf(window_);
        // Slot 10 takes the next value.
        for (int k = 1; k < 10; ++k) window_[k - 1] = window_[k];
        return;
    }
    if (count_ < 10) {
        window_[count_++] = y;
        return;
    }
    ++count_;
    if (count_ == 11) {
        average_ = MeanOf(window_);
        return;
    }
    // Example: average 100 and y 111 give 111·2/11 + 100·9/11 = 102.
    const float k = 2.0f / 11.0f;
    const float blended = static_cast<float>(y) * k + static_cast<float>(average_) * (1.0f - k);
    average_ = CInt(blended);
    // Holding count_ at 11 keeps the seeding branch from running again.
    count_ = 11;
}

}  // namespace vorn
