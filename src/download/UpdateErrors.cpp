/*
 * Shows a file error in an OK-only box captioned "Error", worded by FileProblemMessage from the
 * error's number and description.
 */
#include "download/UpdateErrors.h"

#include "common/FileProblems.h"
#include "platform/Errors.h"
#include "platform/Messages.h"

namespace vorn {

void ReportFileError(IMessages& messages, const VbError& e) {
    messages.MsgBox(FileProblemMessage(e.number(), e.description()), mb::OKOnly,
                          "Error");
}

}  // namespace vorn
