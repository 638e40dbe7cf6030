#pragma once
// The demo program folder: an installed program under "C:\vornwin\" with the
// sample market in its data folder and the settings that point at it, so the
// program starts on real-looking data without asking anything. Written
// through the context's file system, so a mount table under a root of its own
// keeps the user's real settings untouched.

#include <string>

#include "sample/SampleMarket.h"

namespace vorn {
struct Context;
}

namespace vorn::sample {

// The demo's data service (the own service, main files only).
inline constexpr int kDemoDataService = 1;

// The market of the demo: a few hundred securities over three years up to
// the last weekday on or before `endDate` ("yyyymmdd").
SampleOptions DemoMarketOptions(const std::string& endDate);

// True when the demo is there already: the settings file names the program
// folder and the data folder holds the name file.
bool DemoFolderExists(Context& ctx);

// Makes the folders of the default set under "C:", the program marker
// "vgr32.exe", the sample market in "C:\vornwin\data\", the settings
// ("VornPaths", "VornDisk" "VornDrv", "Download" "DataService", "DLPath" and
// the service's folders) in "C:\WINDOWS\Vorn.ini", and the printer answers.
// ctx needs only its file system. Throws VbError on a file error.
SampleMarket MakeDemoFolder(Context& ctx, const SampleOptions& market);

}  // namespace vorn::sample
