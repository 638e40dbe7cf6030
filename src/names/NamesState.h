#pragma once
// Process-wide values of the name file maintenance.

namespace vorn {

struct NamesState {};

}  // namespace vorn
