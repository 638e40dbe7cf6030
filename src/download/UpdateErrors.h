#pragma once
// The classified error message of the download's file operations: by the
// error number a memory, file access or device problem, else the error's
// own text; caption "Error".

namespace vorn {

class IMessages;
class VbError;

void ReportFileError(IMessages& messages, const VbError& e);

}  // namespace vorn
