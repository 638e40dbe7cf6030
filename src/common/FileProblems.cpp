/*
 * Maps an error number to one of four messages through a fixed switch, apart from ClassOfError.
 * Its sets differ from that function's: 55 and 64 count as file access here, and 71 as a device
 * problem. Only the default case uses the description.
 */
#include "common/FileProblems.h"

namespace vorn {

std::string FileProblemMessage(int number, std::string_view description) {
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
            return "There is an unexpected error - " + std::string(description);
    }
}

}  // namespace vorn
