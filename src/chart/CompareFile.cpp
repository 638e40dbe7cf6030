/*
 * Checks the compare file path of the chart settings and turns it into the compare name, showing a
 * message and giving an empty name when the path does not pass.
 */
#include "chart/CompareFile.h"

#include <string>

#include "platform/FileSystem.h"
#include "platform/Messages.h"
#include "platform/Text.h"

namespace vorn {

std::string CheckRMXFile(const FileSystem& fs, IMessages& messages, const std::string& file) {
    const std::string path = Trim(file);
    const bool valid = !file.empty() && fs.FileExists(file) && !path.empty() &&
                       UCase(Right(path, 4)) == ".WDT" && path.find('\\') != std::string::npos;
    if (!valid) {
        messages.MsgBox(
            "RMX/RMO Compare file path/file details are invalid. Reset details in Chart Defaults "
            "available from the Chart Select window",
            mb::OKOnly, std::string("RMX/RMO Compare file"));
        return {};
    }
    // The check guarantees a backslash and a ".WDT" ending after it, so slash is found and name
    // has at least four characters. For example, "C:\DATA\bhp.wdt" gives "BHP".
    const size_t slash = path.rfind('\\');
    const std::string name = path.substr(slash + 1);
    return UCase(name.substr(0, name.size() - 4));
}

}  // namespace vorn
