#pragma once
// The settings file with the old profile semantics: section and key names
// match regardless of case and of blanks around them (blanks inside count);
// the first of duplicates wins; a read returns the stored value trimmed and
// cut to the reply buffer; a write trims the value, strips CR and LF from it,
// creates the file, section or key when missing, keeps every other line,
// comment and order, and replaces the file atomically.

#include <string>

#include "platform/FileSystem.h"

namespace vorn {

// Returns the value, or `def` when the file, section or key is missing.
// The reply holds at most bufferSize - 1 characters. Quotes around a value
// are kept as stored.
std::string ReadProfileString(const FileSystem& fs, const std::string& iniPath,
                              const std::string& section, const std::string& key,
                              const std::string& def, int bufferSize);

// Returns true when written; false leaves the file as it was.
bool WriteProfileString(const FileSystem& fs, const std::string& iniPath,
                        const std::string& section, const std::string& key,
                        const std::string& value);

}  // namespace vorn
