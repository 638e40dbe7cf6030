#pragma once
// The start-up's hand-over steps that need no toolkit: the values set when
// the splash window hands over to the main window, and the offer to update
// downloaded files that are waiting in the download folder.

#include <string>

namespace vorn {

struct Context;

// The splash window's timer interval (ms).
inline constexpr int kSplashInterval = 3000;

// Before the main window shows: PathsMissing becomes 1 when the program
// folder is blank; StartingUp becomes True.
void BeginHandOver(Context& ctx);

// The message offering the update of waiting downloads, by data service;
// empty for a service that has none.
std::string WaitingDownloadMessage(int dataService);

// The message of a failed check, from the error's description and number.
std::string WaitingDownloadErrorText(const std::string& description, int number);

// Looks for files DLPath & "*.d" and, when there are some, asks with OK and
// Cancel (title "Downloaded Data"). True when the user chose OK, so the
// caller starts the downloaded-data update. A missing folder or file ends
// the check quietly; other failures are reported (title "SYSTEM").
bool OfferWaitingDownloads(Context& ctx);

}  // namespace vorn
