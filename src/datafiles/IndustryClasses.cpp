#include "datafiles/IndustryClasses.h"

#include <string_view>

#include "common/Context.h"
#include "common/Utilities.h"
#include "platform/Text.h"
#include "platform/TextFile.h"

namespace vorn {

namespace {

// The next comma-separated field of a line from `pos`: blanks around it
// dropped, double quotes around it taken off (a quoted field may hold a comma).
std::string NextField(std::string_view line, size_t& pos) {
    while (pos < line.size() && line[pos] == ' ') ++pos;
    std::string field;
    if (pos < line.size() && line[pos] == '"') {
        const size_t close = line.find('"', pos + 1);
        const size_t end = close == std::string_view::npos ? line.size() : close;
        field = line.substr(pos + 1, end - pos - 1);
        pos = line.find(',', end);
    } else {
        const size_t comma = line.find(',', pos);
        field = Trim(line.substr(pos, comma == std::string_view::npos ? line.npos : comma - pos));
        pos = comma;
    }
    pos = pos == std::string_view::npos ? line.size() : pos + 1;
    return field;
}

}  // namespace

std::string IndustryClassName(const Context& ctx, const std::string& code) {
    const std::string path = ctx.shell.System + "IndClass.dat";
    if (!FileExists(ctx, path)) return "unknown";
    const std::string wanted = UCase(Trim(code));
    for (const std::string& line : ReadTextLines(ctx.fs(), path)) {
        size_t pos = 0;
        const std::string id = NextField(line, pos);
        if (UCase(Trim(id)) != wanted) continue;
        const std::string name = NextField(line, pos);
        return Trim(name).empty() ? "unknown" : name;
    }
    return "unknown";
}

}  // namespace vorn
