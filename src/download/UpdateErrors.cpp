#include "download/UpdateErrors.h"

#include "common/Context.h"
#include "common/FileProblems.h"
#include "platform/Errors.h"

namespace vorn {

void ReportFileError(Context& ctx, const VbError& e) {
    ctx.messages().MsgBox(FileProblemMessage(e.number(), e.description()), mb::OKOnly,
                          "Error");
}

}  // namespace vorn
