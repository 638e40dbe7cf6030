#pragma once
// The industry classes of the securities: "IndClass.dat" in the program
// folder, one class a line, its Id (three digits) and its name.

#include <string>

namespace vorn {

struct Context;

// The name of the class whose Id equals `code` (both trimmed, case
// ignored); "unknown" when the file is missing, no line has that Id or its
// name is blank. A field may stand in double quotes.
std::string IndustryClassName(const Context& ctx, const std::string& code);

}  // namespace vorn
