#include "settings/Settings.h"

#include <exception>

#include "common/Context.h"
#include "platform/Errors.h"
#include "platform/Profile.h"
#include "platform/Text.h"

namespace vorn {

namespace {
// The Windows folder as the platform reports it; the mount table puts it on
// the per-user configuration folder.
const char* const kWindowsFolder = "C:\\WINDOWS";
// The reply buffer of the old lookup: values come back cut to 59 characters.
constexpr int kIniBuffer = 60;
}  // namespace

std::string IniPath(const Context& ctx) {
    std::string dir = ctx.shell.WinDir.empty() ? GetWinDir(ctx) : ctx.shell.WinDir;
    return dir + kIniFileName;
}

std::string ReadIni(const Context& ctx, const std::string& section, const std::string& key) {
    std::string value;
    try {
        value = ReadProfileString(ctx.fs(), IniPath(ctx), section, key, "", kIniBuffer);
    } catch (const std::exception&) {
        value.clear();  // an unreadable file reads as a missing one
    }
    return value.empty() ? "unknown" : value;
}

std::int16_t WriteIni(const Context& ctx, const std::string& section, const std::string& key,
                      const std::string& value) {
    try {
        return WriteProfileString(ctx.fs(), IniPath(ctx), section, key, Trim(value)) ? 1 : 0;
    } catch (const std::exception&) {
        return 0;
    }
}

std::string GetWinDir(const Context& ctx) {
    std::string dir = kWindowsFolder;
    if (dir.empty() || dir.back() != '\\') dir += '\\';
    if (!ctx.fs().FolderExists(dir)) return "";
    return dir;
}

std::string GetSetting(const Context& ctx, const std::string& key, const std::string& def) {
    return ctx.store().GetSetting(ctx.shell.RegAppName, ctx.shell.RegSection, key, def);
}

void SaveSetting(const Context& ctx, const std::string& key, const std::string& value) {
    ctx.store().SaveSetting(ctx.shell.RegAppName, ctx.shell.RegSection, key, value);
}

std::string GetSettingOr(const Context& ctx, const std::string& key, const std::string& def) {
    try {
        return GetSetting(ctx, key, def);
    } catch (const VbError&) {
        return def;
    }
}

bool TrySaveSetting(const Context& ctx, const std::string& key, const std::string& value) {
    try {
        SaveSetting(ctx, key, value);
    } catch (const VbError&) {
        return false;
    }
    return true;
}

}  // namespace vorn
