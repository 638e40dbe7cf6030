#pragma once
// The main menu's items of the download settings.

namespace vorn {

struct Context;
class IMenuHost;

// Download > Download Se&ttings (mnuDDetails): the data-service settings.
void WireDownloadMenu(Context& ctx, IMenuHost& host);

// Shows the data-service settings window "ModDetails" in the child area with
// the main menus locked while it is open; with `focusFolder` the focus goes
// to its download folder box.
void ShowDownloadSettings(Context& ctx, IMenuHost& host, bool focusFolder);

}  // namespace vorn
