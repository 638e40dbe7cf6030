#pragma once
// The windows of the security details area that the main menu opens.

namespace vorn {

struct Context;
class IMenuHost;

// The snapshot window in the child area, brought forward when it is open.
void ShowSnapshot(Context& ctx, IMenuHost& host);

}  // namespace vorn
