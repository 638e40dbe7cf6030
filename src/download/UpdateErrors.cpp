#include "download/UpdateErrors.h"

#include "common/Context.h"
#include "platform/Errors.h"

namespace vorn {

std::string ClassifiedFileErrorText(int number, const std::string& description) {
    switch (number) {
        case 7:
        case 14:
        case 28:
            return "There is a memory problem. Try closing windows and restarting";
        case 52:
        case 53:
        case 55:
        case 63:
        case 64:
        case 75:
        case 76:
            return "There is a file access problem. Check directory paths option.";
        case 57:
        case 67:
        case 68:
        case 70:
        case 71:
            return "There is a device problem. Check and retry";
        default:
            return "There is an unexpected error - " + description;
    }
}

void ReportFileError(Context& ctx, const VbError& e) {
    ctx.messages().MsgBox(ClassifiedFileErrorText(e.number(), e.description()), mb::OKOnly,
                          "Error");
}

}  // namespace vorn
