/*
 * Wraps a handler so that a VbError it raises becomes a critical message with the error's number,
 * titled with the caption.
 */
#include "common/RunGuarded.h"

#include "common/Context.h"
#include "platform/Errors.h"

namespace vorn {

void RunGuarded(Context& ctx, const std::string& caption, const std::function<void()>& fn) {
    try {
        fn();
    } catch (const VbError& e) {
        ctx.messages().MsgBox("There is an unexpected error No. " + std::to_string(e.number()),
                              mb::Critical, caption);
    }
}

}  // namespace vorn
