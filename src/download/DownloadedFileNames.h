#pragma once
// The names of downloaded end-of-day files. Every day file is known by the
// standard name DDMMMYY.D ("15SEP98.d"); the other Internet data service
// names its files by another date form, chosen in the download settings, and
// those files are given their standard names first. The update window lists
// the standard-named files oldest day first.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vorn {

struct Context;

// The month number "01" to "12" of an English three-letter month ("sep"
// too); "" when the text is none.
std::string MonthNumberOf(std::string_view abbreviation);

// Whether a name has the standard form: two day digits, a month
// abbreviation, two year digits and ".D" (either case), naming a real day.
bool IsStandardDownloadName(std::string_view name);

// The name-file form of the other Internet data service ("YYMMDD.D", ...),
// upper case. The list pattern ("*.D" or "*.ASX") of a form that renames;
// nullopt for "DDMMMYY.D" (nothing renamed) and for an unknown form.
bool IsKnownDownloadNameForm(std::string_view form);
std::optional<std::string> RenamePatternOf(std::string_view form);

// The standard name ("15SEP98.d") of a file named in the form; nullopt when
// the name is not of the form's length, holds anything but letters, digits
// and full stops, or does not give a standard name.
std::optional<std::string> StandardDownloadName(std::string_view name, std::string_view form);

// The 14-character sort key of a standard name: full year (two-digit years
// through FullYearOf against `thisYear`), month number, day, then the
// extension, blank-filled ("15SEP98.D" gives "19980915.D    ").
std::string DownloadSortKey(std::string_view name, int thisYear);
// The list entry built back from a key: "15SEP98.D  ".
std::string ListEntryOfKey(std::string_view key);

// The list entries of these standard names, oldest day first.
std::vector<std::string> SortedListEntries(const std::vector<std::string>& names, int thisYear);

// The date of a download as "d/m/yy" from a list entry (trimmed) of the
// standard form, else from today ("yyyymmdd"): "05MAR04.D" gives "5/3/04".
std::string DownloadDateOf(std::string_view entry, std::string_view todayYmd);

// The update window's list: standard names of the download folder, oldest
// first, after the other Internet data service's files were renamed.
struct DownloadListing {
    std::vector<std::string> entries;
    bool wrongForm = false;  // the service's name form is unknown: nothing listed
};

// Fills the list of the update window (the main menus are locked first and
// stay so until the window closes): renames the other Internet data
// service's files, lists the standard names and names in one message the
// files that cannot be listed. No files: " There are no downloaded files to
// update. " (the caller then closes the window).
DownloadListing CheckDLFileNames(Context& ctx, int thisYear);

}  // namespace vorn
