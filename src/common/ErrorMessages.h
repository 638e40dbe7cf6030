#pragma once
// The messages the program shows for a run-time error number, in one place:
// lack of memory, a file that cannot be found or opened, a drive not ready and
// the unexpected error with its number.

#include <string>
#include <string_view>

namespace vorn {

// What a run-time error number means to the user.
enum class ErrorClass {
    Memory,        // 7, 14, 28: out of memory, string space or stack space
    File,          // 52, 53, 63, 75, 76: the file cannot be found or opened
    DiskNotReady,  // 71
    Unexpected,    // any other number
};

[[nodiscard]] ErrorClass ClassOfError(int number);

// How the unexpected-error text sets out its number and description.
enum class UnexpectedLayout {
    NumberOnly,  // "There is an unexpected error No. 53"
    Lines,       // "There is an unexpected error No. \n53\nFile not found"
    OneLine,     // "There is an unexpected error No. 53 File not found"
};

// "There is an unexpected error No. " with `number` (and, but for
// NumberOnly, `description`) set out as `layout` says.
[[nodiscard]] std::string UnexpectedErrorText(
    int number, UnexpectedLayout layout = UnexpectedLayout::NumberOnly,
    std::string_view description = {});

inline constexpr std::string_view kDiskNotReadyText = "Disk Not ready. Close drive door";
inline constexpr std::string_view kOutOfMemoryText =
    "Out of memory\nThere appears to be a memory problem\nExit Windows then retry";

// The message for error `number`: the memory text, "There is a problem with
// <subject> Cannot find or open" for a file failure (`subject` names the
// file), the drive text, or the unexpected error with its number and
// `description` on lines of their own. Callers that give some numbers a
// message of their own (bad data, a retry on a drive not ready) test those
// first.
[[nodiscard]] std::string ErrorMessageFor(int number, std::string_view subject,
                                          std::string_view description);

}  // namespace vorn
