/*
 * Runs a handler, showing any VbError it throws as a critical message with its number; other
 * exceptions propagate.
 */
#include "pricedata/ui/PriceDataLinks.h"

#include "common/Context.h"
#include "platform/Errors.h"

namespace vorn {

void RunHandler(Context& ctx, const std::function<void()>& handler) {
    try {
        handler();
    } catch (const VbError& e) {
        ctx.messages().MsgBox("There is an unexpected error No. " + std::to_string(e.number()),
                              mb::Critical);
    }
}

}  // namespace vorn
