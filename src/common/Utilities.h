#pragma once
// Small helpers that windows of every area call: the date forms, the file
// test, the numeric-entry test and the check for downloaded security details.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace vorn {

struct Context;

// Stored date "yyyymmdd" -> read-out form "dd-mm-yy".
std::string ShortDate(std::string_view ymd);
// Stored date "yyyymmdd" -> list form "dd/mm/yyyy".
std::string LongDate(std::string_view ymd);
// Stored date "yyyymmdd" -> the typed form "d/m/yy" (1 February 1997 is
// "1/2/97"); text that is not eight digits comes back trimmed.
std::string ShortDmy(std::string_view ymd);
// List date "dd/mm/yyyy" -> stored form "yyyymmdd". The characters are taken
// at fixed positions; nothing is checked or repaired.
std::string DateToYMD(std::string_view dmy);

// True when the path names at least one normal file (a pattern counts when
// any normal file matches); folders, an empty or invalid path give False.
bool FileExists(const Context& ctx, const std::string& path);

// True when the value converts to a single-precision number (a value too
// large counts as a number). Otherwise beeps, shows " Data must be numeric "
// and returns False.
bool IsNumber(Context& ctx, std::string_view value);

// Makes a folder (Windows form, usually a folder value without its final
// "\", trimmed) the process's current folder. Throws VbError: 76 when it is
// missing or not a folder.
void ChDir(const Context& ctx, const std::string& folder);

// Sets DownloadNew: True only for data service 1 or 3 with the download
// service's folder set and both "SecurityDetails.Vnx" and "Sdix1.inx" in it.
// A details import that a run left unfinished there is finished first; one
// that cannot be finished counts as no details.
void CheckSecurityDetails(Context& ctx);

// A message naming what a run over a folder left alone: `first`, then one
// line per item (CR LF between lines); past `shown` items the rest are
// counted ("... and 3 more"), so that the box stays on the screen.
std::string ItemLines(std::string first, const std::vector<std::string>& items,
                      std::size_t shown = 20);

}  // namespace vorn
