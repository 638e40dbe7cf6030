#pragma once
// The compare file of the relative-strength oscillators ("RMO", "RMX").

#include <string>

namespace vorn {

class FileSystem;
class IMessages;

// Checks the compare file's path (CompFile of the chart settings) and gives
// the chart's CompName: its upper-case file name without folder and ".WDT".
// An invalid path (no such file, blank, another extension, no folder) gives
// an empty name and shows the one message that says so.
[[nodiscard]] std::string CheckRMXFile(const FileSystem& fs, IMessages& messages,
                                       const std::string& compFile);

}  // namespace vorn
