#pragma once
// The running average over the last ten bars of the chart y of each bar's
// close, which the bar loops draw as average points. It averages picture y
// values, so on a logarithmic chart it follows the logarithmic positions.

#include <array>
#include <cstdint>

namespace vorn {

class TenBarAverage {
public:
    // Simple: the mean of the last ten values, from the tenth on.
    // Exponential: the mean of the first ten appears with the eleventh value
    // (which enters neither), then each value is blended in with weight 2/11.
    explicit TenBarAverage(bool exponential = false) : exponential_(exponential) {}

    void Add(std::int16_t y);

    // The average y; 0 while there is none (the loops take 0 as no average).
    std::int16_t Average() const { return average_; }
    // True once ten values have been taken in.
    bool HasTen() const { return count_ >= 10; }

private:
    bool exponential_;
    int count_ = 0;
    std::array<std::int16_t, 10> window_{};
    std::int16_t average_ = 0;
};

}  // namespace vorn
