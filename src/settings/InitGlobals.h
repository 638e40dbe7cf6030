#pragma once
// The initialisation of the program's process-wide values at start-up, run
// again after the folder dialog saves.

#include <string>

namespace vorn {

struct Context;

// Registry names, Windows folder, screen factors, command-line switches,
// folders, indicator parameters, whole-market folders, colour table, printer
// answers and display settings, in that order. Throws EndProgram when the
// user gives no Windows folder or no program drive.
void InitGlobals(Context& ctx);

// Sets the switch the whole command line names ("RM", "A", "N", "GD" sets
// SwitchGD and SwitchRM, "GS"); letter case counts, anything else sets none.
void ReadCommandLineSwitches(Context& ctx, const std::string& commandLine);

}  // namespace vorn
