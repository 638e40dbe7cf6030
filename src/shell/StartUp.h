#pragma once
// The start-up's hand-over steps that need no toolkit: the values set when
// the splash window hands over to the main window, and the offer to update
// downloaded files that are waiting in the download folder.

#include <exception>
#include <functional>
#include <string>

#include "settings/DataService.h"

namespace vorn {

struct Context;
class IMessages;

// The message of an error that no step handled: "There is an unexpected
// error No. " and its number (7 for memory that ran out, 51 for any other
// failure of the program itself).
void ReportUnexpectedError(IMessages& messages, const std::exception& e);

// Runs a step of the start-up guarded, so that no error ends the program
// before the main window: an error that escapes the step is reported
// (ReportUnexpectedError) and the start-up goes on. Ending the program
// (EndProgram) still ends it.
void RunStartUpStep(Context& ctx, const std::function<void()>& step);

// The splash window's timer interval (ms).
inline constexpr int kSplashInterval = 3000;

// Before the main window shows: PathsMissing becomes 1 when the program
// folder is blank; StartingUp becomes True.
void BeginHandOver(Context& ctx);

// The message offering the update of waiting downloads, by data service;
// empty for a service that has none.
std::string WaitingDownloadMessage(DataService service);

// The message of a failed check, from the error's description and number.
std::string WaitingDownloadErrorText(const std::string& description, int number);

// Looks for files DLPath & "*.d" and, when there are some, asks with OK and
// Cancel (title "Downloaded Data"). True when the user chose OK, so the
// caller starts the downloaded-data update. A missing folder or file ends
// the check quietly; other failures are reported (title "SYSTEM").
bool OfferWaitingDownloads(Context& ctx);

}  // namespace vorn
