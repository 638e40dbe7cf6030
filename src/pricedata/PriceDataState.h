#pragma once
// Process-wide values of the price data maintenance.

#include <cstdint>

namespace vorn {

struct PriceDataState {
    // The price column (Open 3 to Volume 7) last right-clicked in the price
    // data grid; the data modification dialog scales that column.
    std::int16_t AdjustColumn = 0;
    // First and last row of the grid's selection, handed to the data
    // modification dialog; 0 when none.
    std::int32_t SelFirstRow = 0, SelLastRow = 0;
};

}  // namespace vorn
