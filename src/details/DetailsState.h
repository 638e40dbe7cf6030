#pragma once
// Process-wide values of the security details, fundamentals and snapshot.

namespace vorn {

struct DetailsState {};

}  // namespace vorn
