#pragma once
// The settings file "Vorn.ini" in the Windows folder and the per-user store
// (the old registry). Every window and procedure reaches its settings only
// through these calls.

#include <cstdint>
#include <string>

namespace vorn {

struct Context;

// The settings file's name; it lies in the Windows folder.
inline const char* const kIniFileName = "Vorn.ini";

// Windows-form path of the settings file: WinDir followed by "Vorn.ini"
// (the Windows folder of GetWinDir while WinDir is not yet set).
std::string IniPath(const Context& ctx);

// The value of a key, with blanks around it removed and cut to 59
// characters; "unknown" when the file, section or key is missing or the
// stored value is empty. Section and key names match regardless of case and
// of blanks around them.
std::string ReadIni(const Context& ctx, const std::string& section, const std::string& key);

// Stores `value` with blanks around it removed (CR and LF stripped), creating
// the file, section or key when missing; the file is replaced atomically.
// Returns non-zero when written, 0 when not; reports nothing.
std::int16_t WriteIni(const Context& ctx, const std::string& section, const std::string& key,
                      const std::string& value);

// The Windows folder, ending in "\" ("C:\WINDOWS\"); empty when it cannot
// be found.
std::string GetWinDir(const Context& ctx);

// The per-user store under RegAppName / RegSection.
std::string GetSetting(const Context& ctx, const std::string& key, const std::string& def);
void SaveSetting(const Context& ctx, const std::string& key, const std::string& value);
// The same for a window's convenience values (its column widths, its last
// choices), where a store that cannot be read or written is of no account:
// reading gives `def`; writing keeps the old value and returns false.
std::string GetSettingOr(const Context& ctx, const std::string& key, const std::string& def);
bool TrySaveSetting(const Context& ctx, const std::string& key, const std::string& value);

}  // namespace vorn
