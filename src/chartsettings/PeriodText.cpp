/*
 * Turns a box's text into a 16-bit period, giving nothing when Val or CInt raises a VbError.
 */
#include "chartsettings/PeriodText.h"

#include "platform/Errors.h"
#include "platform/Numbers.h"

namespace vorn {

std::optional<std::int16_t> PeriodFromText(std::string_view text) {
    try {
        return CInt(Val(text));
    } catch (const VbError&) {
        return std::nullopt;
    }
}

}  // namespace vorn
