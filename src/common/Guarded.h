#pragma once
// The one guarded entry of every menu command and window handler: whatever
// a handler throws ends in a message, and the program goes on.

#include <functional>
#include <string>

namespace vorn {

struct Context;

// Runs `fn`. A FileError shows its text, which names the file; another
// VbError shows "There is an unexpected error No. " and its number, any
// other exception "There is an unexpected error - " and what it says,
// titled `caption` (the operation). EndProgram (the program ending itself)
// ends it through the main window, or is passed on when there is none.
// Procedures catch only the errors they turn into a message of their own;
// everything else reaches this.
void RunGuarded(Context& ctx, const std::string& caption, const std::function<void()>& fn);

// A handler that runs `fn` guarded, for connecting to a control's signal.
template <class F>
auto Guarded(Context& ctx, std::string caption, F fn) {
    return
        [&ctx, caption = std::move(caption), fn = std::move(fn)] { RunGuarded(ctx, caption, fn); };
}

}  // namespace vorn
