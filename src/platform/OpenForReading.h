#pragma once
// Opening a file to read it by its Windows-form path, without a look-up of
// each component of the path when it is spelt as on disk.

#include <sys/stat.h>

#include <string>

#include "platform/FileHandle.h"
#include "platform/FileSystem.h"

namespace vorn {

// Opens the file at fs.Resolve(winPath) for reading, with OpenFile's rules
// and errors (`st`, when given, receives its status). The path spelt exactly
// as given is tried first: when it opens, every component exists as spelt,
// which is what Resolve takes. Only when it does not is the path resolved.
FileHandle OpenForReading(const FileSystem& fs, const std::string& winPath,
                          struct stat* st = nullptr);
// The same with OpenFile's `flags` (O_RDWR, O_CREAT, ...): a file there as
// spelt is opened at once; only one that is not (spelt otherwise on disk, or
// to be created) has its path resolved, and is created under that path.
FileHandle OpenByWinPath(const FileSystem& fs, const std::string& winPath, int flags,
                         struct stat* st = nullptr);

}  // namespace vorn
