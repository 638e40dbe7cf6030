#pragma once
// The three files of the security details in the download service's System
// folder (the details file, its index and its column labels), which readers
// take together, and the way the import replaces them as one set.

#include <string>

#include "platform/FileSet.h"

namespace vorn {

class FileSystem;

inline const char* const kDetailsFileName = "SecurityDetails.Vnx";
inline const char* const kDetailsIndexName = "Sdix1.inx";
inline const char* const kDetailsHeaderName = "STKHeader.txt";

// The set in `folder` (ending in "\"): each file with the work file the
// import writes it under ("TEMP.Tmp", "Sdix1.tmp", "STKHeader.tmp") and the
// name its old file waits under while the new set goes in.
FileSet DetailsFileSet(const std::string& folder);

// Finishes an import that a run stopped midway, so that readers meet one
// whole set: true when none is left unfinished. A blank folder has no set.
bool FinishDetailsImport(const FileSystem& fs, const std::string& folder);

}  // namespace vorn
