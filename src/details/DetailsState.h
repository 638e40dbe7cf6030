#pragma once
// Process-wide values of the security details, fundamentals and snapshot.

#include <cstdint>

namespace vorn {

struct DetailsState {
    // The fundamentals column picked in the details window for the name
    // file's Other Details (0 = none): written by a row click there, read by
    // the fundamentals table's transfer.
    std::int32_t TransferColumn = 0;
};

}  // namespace vorn
