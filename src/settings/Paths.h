#pragma once
// The program's folders and the data-service settings: loaded from the
// settings file at start-up, stored by the folder dialog, and rebuilt under
// the program's drive when the settings file does not hold them.

#include <string>

namespace vorn {

struct Context;

// Fills the folders and download settings from "VornPaths" and "Download";
// a value that cannot be converted stays as it was. Runs RepairPaths when
// the program folder is not set.
void LoadPaths(Context& ctx);

// Writes the five folders, the data service, the download folder and the
// program drive ("VornDisk" "VornDrv"), in that order. False when any of
// them could not be stored.
bool SavePaths(Context& ctx);

// Finds the program's drive (the Windows drive when it holds the program,
// else by asking), sets the default folder set under it and saves it. An
// empty answer ends the program without saving (throws EndProgram).
void RepairPaths(Context& ctx);

// Sets System, ChtData, PFMData, ChtBackUp, PFMBackUp and DLPath to the
// default folder set under a drive ("C:").
void SetDefaultFolders(Context& ctx, const std::string& drive);

}  // namespace vorn
