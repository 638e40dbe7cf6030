#pragma once
// The answer of the save-file dialog (Save Chart as): the path of the file
// to write, made of the folder the folder list shows and the typed name.

#include <string>

namespace vorn {

// The dialog's answers besides a path.
inline const char* const kSaveCancelled = "CANCEL";
inline const char* const kSavePathFailed = "NOGOOD";

// The folder-list path ("C:\CHARTS\chtsave", a root "C:\") followed by the
// trimmed name, one "\" between them; a blank name gives the folder with
// its final "\". The folder is always named, whether or not the user
// changed it.
std::string SaveFilePath(const std::string& folder, const std::string& name);

}  // namespace vorn
