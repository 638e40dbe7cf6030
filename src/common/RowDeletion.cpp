/*
 * Builds and asks the confirmation question for a grid's selected rows, reading each row's Rec
 * text through the caller's callback.
 */
#include "common/RowDeletion.h"

#include "common/Context.h"
#include "platform/Text.h"

namespace vorn {

bool ConfirmRowDeletion(Context& ctx, int first, int last,
                        const std::function<std::string(int row)>& recText) {
    // A first row below 1 or a reversed range returns false without asking.
    if (first < 1 || last < first) return false;
    std::string question;
    if (first == last) {
        const std::string rec = Trim(recText(first));
        if (rec.empty()) {
            ctx.messages().MsgBox("Only transactions can be deleted", mb::OKOnly,
                                  std::string("Delete Transaction"));
            return false;
        }
        question = "Delete row " + rec + " ?";
    } else {
        std::string from, to;
        // Blank Rec texts are skipped. Rows with the texts 7, blank and 9 ask "Delete items 7 to 9
        // ?", and when every text is blank both ends stay empty.
        for (int r = first; r <= last; ++r) {
            const std::string rec = Trim(recText(r));
            if (rec.empty()) continue;
            if (from.empty()) from = rec;
            to = rec;
        }
        question = "Delete items " + from + " to " + to + " ?";
    }
    // Only OK counts as consent; any other answer gives false.
    return ctx.messages().MsgBox(Trim(question), mb::OKCancel, std::string("Delete Rows")) ==
           mb::OK;
}

}  // namespace vorn
