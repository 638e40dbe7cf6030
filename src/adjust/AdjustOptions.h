#pragma once
// The maintenance list options: which dividend and short-name items the
// update adds to "Adjust.Lst", kept in the settings file's section
// "Adjustments".

#include <cstdint>

namespace vorn {

struct Context;

// The option shown for a Divs value: 1 to 4 as they are, anything else 3.
int ShownDivsOption(std::int16_t divs);

// Writes Divs (as its number) and NoShortNames ("True" or "False") into the
// section "Adjustments"; write failures are not reported.
void ChtSaveSettings(const Context& ctx);

}  // namespace vorn
