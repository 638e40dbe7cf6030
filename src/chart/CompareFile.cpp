#include "chart/CompareFile.h"

#include <string>

#include "common/Context.h"
#include "common/Utilities.h"
#include "platform/Messages.h"
#include "platform/Text.h"

namespace vorn {

void CheckRMXFile(Context& ctx) {
    ctx.chart.CompName.clear();
    const std::string& file = ctx.chartsettings.CompFile;
    const std::string path = Trim(file);
    const bool valid = FileExists(ctx, file) && !path.empty() && UCase(Right(path, 4)) == ".WDT" &&
                       path.find('\\') != std::string::npos;
    if (!valid) {
        ctx.messages().MsgBox(
            "RMX/RMO Compare file path/file details are invalid. Reset details in Chart Defaults "
            "available from the Chart Select window",
            mb::OKOnly, std::string("RMX/RMO Compare file"));
        return;
    }
    const size_t slash = path.rfind('\\');
    const std::string name = path.substr(slash + 1);
    ctx.chart.CompName = UCase(name.substr(0, name.size() - 4));
}

}  // namespace vorn
