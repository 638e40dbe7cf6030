#pragma once
// Starting an outside program and waiting for it to end.

#include <string>
#include <vector>

namespace vorn {

struct Context;

// Runs `program` ("Vxcom32N.EXE"), found by name in `folder` (a Windows-form
// folder such as DownloadSystemFolder; with or without ".exe", regardless of
// case), with `args` passed apart from it and no shell, in that folder, and
// waits until it ends. When it cannot be found or started, a message names
// it and the call returns, so the caller's later steps still run. Returns
// whether the program ran.
bool RunAndWait(Context& ctx, const std::string& folder, const std::string& program,
                const std::vector<std::string>& args = {});

}  // namespace vorn
