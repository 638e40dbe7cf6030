#pragma once
// Process-wide values of the price data maintenance.

namespace vorn {

struct PriceDataState {};

}  // namespace vorn
