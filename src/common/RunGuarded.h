#pragma once
// The one guarded entry of menu commands and window handlers: a run-time
// error that the handler did not answer itself is reported instead of ending
// the program.

#include <functional>
#include <string>

namespace vorn {

struct Context;

// Runs fn; a VbError shows "There is an unexpected error No. " and its number
// with the caption. EndProgram passes through.
void RunGuarded(Context& ctx, const std::string& caption, const std::function<void()>& fn);

}  // namespace vorn
