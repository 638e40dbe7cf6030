#pragma once
// The message of a run over files that a read or write failure ended, sorted
// by the error number into a memory, file access or device problem, as the
// statistics pass and the snapshot's answer reading report it (caption
// "Error").

#include <string>
#include <string_view>

namespace vorn {

// 7, 14, 28: "There is a memory problem. Try closing windows and restarting";
// 52, 53, 55, 63, 64, 75, 76: "There is a file access problem. Check
// directory paths option."; 57, 67, 68, 70, 71: "There is a device problem.
// Check and retry"; any other: "There is an unexpected error - " followed by
// `description`.
std::string FileProblemMessage(int number, std::string_view description);

}  // namespace vorn
