/*
 * Rules for the shared dialogs that need no toolkit: reading the copies count, matching a zoom to
 * its option, and the about box's fixed texts.
 */
#include "common/SharedDialogs.h"

#include "platform/Errors.h"
#include "platform/Numbers.h"

namespace vorn {

double PrintCopiesFrom(const std::string& text) {
    try {
        if (IsNumeric(text)) {
            const double n = CDbl(text);
            // Zero, a negative count or text that is not numeric all give one copy.
            if (n > 0) return n;
        }
    } catch (const VbError&) {
        // beyond the range of a number: one copy
    }
    return 1;
}

int ZoomOptionIndex(double zoom) {
    // Index 2 is skipped because it is also the fallback. For example, 130 gives 5 and 125 gives
    // 2.
    for (size_t i = 0; i < kZoomPercents.size(); ++i)
        if (i != 2 && zoom == kZoomPercents[i]) return static_cast<int>(i);
    return 2;
}

std::string AboutVersionText() {
    return "* * Version 5T * *     for Windows 95/98 or later ";
}

std::string AboutNoticeText() {
    return "VORN software is designed to be used as a tool only.\r\n"
           "Any information provided by the software is not suitable to be acted on as "
           "investment advice.\r\n"
           "We recommend that you obtain independent advice from your broker or investment "
           "advisor before making any investment decisions relying on the information.";
}

}  // namespace vorn
