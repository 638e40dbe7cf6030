#pragma once
// The program's folders and the data-service settings: loaded from the
// settings file at start-up, stored by the folder dialog, and rebuilt under
// the program's drive when the settings file does not hold them.

#include <string>

namespace vorn {

struct Context;

// Fills the folders and download settings from "VornPaths" and "Download";
// a value that cannot be converted stays as it was. Runs RepairPaths when
// the program folder is not set, unless the folders are left to the folder
// window's first-run question (PathsMissing = 1): then they stay empty.
void LoadPaths(Context& ctx);

// Writes the five folders, the data service, the download folder and the
// program drive ("VornDisk" "VornDrv"), in that order. False when any of
// them could not be stored.
bool SavePaths(Context& ctx);

// Finds the program's drive (the Windows drive when it holds the program
// folder, else by asking), sets the default folder set under it and saves it. An
// empty answer ends the program without saving (throws EndProgram).
void RepairPaths(Context& ctx);

// A first start (the settings file holds no program folder) on a machine
// whose Windows drive holds no program folder: offers to create
// "<drive>\vornwin\" with its data and backup folders, naming the folder it
// is on this machine. When they are made they become the paths, saved with
// what a fresh installation carries (InstallFreshSettings); otherwise (No,
// or a folder that cannot be made) the folders are left empty with
// PathsMissing = 1, so that the folder window's first-run question sets
// them. True when it asked; false, asking nothing, otherwise (and when
// PathsMissing is already 1).
bool OfferProgramFolder(Context& ctx);

// Sets System, ChtData, PFMData, ChtBackUp, PFMBackUp and DLPath to the
// default folder set under a drive ("C:").
void SetDefaultFolders(Context& ctx, const std::string& drive);

}  // namespace vorn
