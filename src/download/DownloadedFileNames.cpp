/*
 * Turns downloaded day-file names into the standard DDMMMYY.D form and lists them by day. For the
 * Internet service, CheckDLFileNames first renames every file named in a renaming form, through
 * StandardDownloadName. It then splits the download folder's *.D files into standard names and
 * others. The standard names become list entries through DownloadSortKey, a stable sort of the
 * keys, and ListEntryOfKey, which rebuilds each entry from its key. The other names are shown
 * together in one message, and a VbError raised by the file calls is reported.
 */
#include "download/DownloadedFileNames.h"

#include <algorithm>
#include <cctype>

#include "common/Context.h"
#include "common/MenuLocking.h"
#include "download/UpdateErrors.h"
#include "platform/Dates.h"
#include "platform/Errors.h"
#include "platform/FileSystem.h"
#include "platform/Text.h"

namespace vorn {

namespace {

// Index m holds month m + 1; MonthOf and ListEntryOfKey both rely on this order.
constexpr const char* kMonths[] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                   "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};

// False on empty text, so a missing field never passes as a number.
bool Digits(std::string_view s) {
    return !s.empty() &&
           std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isdigit(c); });
}

// Where day, month and year stand in the names of each form (1-based, two
// characters each; the year is its last two digits).
struct NameForm {
    const char* form;
    const char* pattern;
    std::size_t length;
    int day, month, year;
};
// Trace of "YYYYMMDD.D" with "19980915.D": the year from position 3 gives "98", the month from 5
// gives "09" and the day from 7 gives "15", so the standard name is "15SEP98.d".
constexpr NameForm kForms[] = {
    {"YYMMDD.D", "*.D", 8, 5, 3, 1},    {"YYMMDD.ASX", "*.ASX", 10, 5, 3, 1},
    {"DDMMYY.D", "*.D", 8, 1, 3, 5},    {"DDMMYY.ASX", "*.ASX", 10, 1, 3, 5},
    {"DDMMYYYY.D", "*.D", 10, 1, 3, 7}, {"YYYYMMDD.D", "*.D", 10, 7, 5, 3},
};
// This form is known but absent from kForms, so FormOf gives nullptr and nothing is renamed for
// it.
constexpr const char* kStandardForm = "DDMMMYY.D";

const NameForm* FormOf(std::string_view form) {
    for (const auto& f : kForms)
        if (form == f.form) return &f;
    return nullptr;
}

// Upper-cases first, so "sep" and "Sep" both give 9; 0 means no month.
int MonthOf(std::string_view abbreviation) {
    const std::string up = UCase(abbreviation);
    for (int m = 0; m < 12; ++m)
        if (up == kMonths[m]) return m + 1;
    return 0;
}

// Day and month are unpadded and the year is cut to two digits: 5, 3, 2004 gives "5/3/04".
std::string DMYOf(int day, int month, int year) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%d/%d/%02d", day, month, year % 100);
    return buf;
}

}  // namespace

std::string MonthNumberOf(std::string_view abbreviation) {
    const int m = MonthOf(abbreviation);
    if (m == 0) return "";
    char buf[4];
    std::snprintf(buf, sizeof buf, "%02d", m);
    return buf;
}

bool IsStandardDownloadName(std::string_view name) {
    if (name.size() != 9 || !Digits(name.substr(0, 2)) || !Digits(name.substr(5, 2)) ||
        !EqualsNoCase(name.substr(7), ".D"))
        return false;
    // The digit checks above make stoi safe; a month of 0 stops the && chain before DaysInMonth is
    // called with it.
    const int month = MonthOf(name.substr(2, 3));
    const int day = std::stoi(std::string(name.substr(0, 2)));
    // Any year will do for the day check but February's 29th: take a leap year.
    return month != 0 && day >= 1 && day <= DaysInMonth(2000, month);
}

bool IsKnownDownloadNameForm(std::string_view form) {
    return form == kStandardForm || FormOf(form) != nullptr;
}

std::optional<std::string> RenamePatternOf(std::string_view form) {
    const NameForm* f = FormOf(form);
    if (!f) return std::nullopt;
    return std::string(f->pattern);
}

// Here the month is read as digits and held to 1..12. The day and year are checked only through
// IsStandardDownloadName on the result, so "980931.D" in "YYMMDD.D" gives "31SEP98.d" and is
// refused there.
std::optional<std::string> StandardDownloadName(std::string_view name, std::string_view form) {
    const NameForm* f = FormOf(form);
    if (!f || name.size() != f->length) return std::nullopt;
    for (unsigned char c : name)
        if (!std::isalnum(c) && c != '.') return std::nullopt;
    const std::string_view month = name.substr(f->month - 1, 2);
    if (!Digits(month)) return std::nullopt;
    const int m = std::stoi(std::string(month));
    if (m < 1 || m > 12) return std::nullopt;
    std::string out = std::string(name.substr(f->day - 1, 2)) + kMonths[m - 1] +
                      std::string(name.substr(f->year - 1, 2)) + ".d";
    if (!IsStandardDownloadName(out)) return std::nullopt;
    return out;
}

// Expects a standard name: a month that MonthNumberOf does not know gives "", which shifts the day
// and extension two places left in the key. Only the century comes from FullYearOf; the two
// written year digits stay as they are.
std::string DownloadSortKey(std::string_view name, int thisYear) {
    const std::string yy(name.substr(5, 2));
    const int full = FullYearOf(std::stoi(yy), thisYear);
    std::string key = std::to_string(full / 100) + yy + MonthNumberOf(name.substr(2, 3)) +
                      std::string(name.substr(0, 2)) + Left(name.substr(7), 4);
    return PadField(key, 14);
}

// Positions follow DownloadSortKey: 0-1 century, 2-3 year, 4-5 month, 6-7 day, 8-11 extension with
// its blanks, so the century is dropped again.
std::string ListEntryOfKey(std::string_view key) {
    const int month = std::stoi(std::string(key.substr(4, 2)));
    return std::string(key.substr(6, 2)) + kMonths[month - 1] + std::string(key.substr(2, 2)) +
           std::string(key.substr(8, 4));
}

// Every key begins with a fixed-width yyyymmdd, so string order is day order; the stable sort
// keeps files with the same key in listing order.
std::vector<std::string> SortedListEntries(const std::vector<std::string>& names, int thisYear) {
    std::vector<std::string> keys;
    keys.reserve(names.size());
    for (const auto& n : names) keys.push_back(DownloadSortKey(n, thisYear));
    std::stable_sort(keys.begin(), keys.end());
    std::vector<std::string> entries;
    entries.reserve(keys.size());
    for (const auto& k : keys) entries.push_back(ListEntryOfKey(k));
    return entries;
}

// A non-standard entry falls back to todayYmd: "20040305" gives 5, 3, 2004 and so "5/3/04".
std::string DownloadDateOf(std::string_view entry, std::string_view todayYmd) {
    const std::string e = Trim(entry);
    if (IsStandardDownloadName(e))
        return DMYOf(std::stoi(e.substr(0, 2)), MonthOf(e.substr(2, 3)), std::stoi(e.substr(5, 2)));
    const std::string t(todayYmd);
    return DMYOf(std::stoi(t.substr(6, 2)), std::stoi(t.substr(4, 2)), std::stoi(t.substr(0, 4)));
}

namespace {

// Gives the other Internet data service's files their standard names; a file
// that cannot take its name keeps its old one and is named.
void RenameDownloads(Context& ctx, const NameForm& f) {
    // A name that StandardDownloadName refuses is left as it is and not reported; only a rename
    // that fails is named, together with its standard name.
    const auto& dl = ctx.shell.DLPath;
    std::string kept;
    for (const auto& found : ctx.fs().ListFiles(dl + f.pattern)) {
        const std::string name = Trim(found);
        const auto standard = StandardDownloadName(name, f.form);
        // The rename replaces a file of the new name in one step.
        if (standard && !TryRename(ctx.fs(), dl + name, dl + *standard))
            kept += "\n" + dl + name + " (" + *standard + ")";
    }
    // One message covers all failed renames, shown after the whole folder was walked.
    if (!kept.empty())
        ctx.messages().MsgBox("These downloaded files could not be given their names by day:" +
                                  kept,
                              mb::OKOnly, "Downloaded Data ");
}

}  // namespace

DownloadListing CheckDLFileNames(Context& ctx, int thisYear) {
    DownloadListing out;
    // The menus are not unlocked here, not even on the early returns below.
    LockMainMenus(ctx);
    auto& fs = ctx.fs();
    const std::string& dl = ctx.shell.DLPath;
    try {
        if (ctx.shell.Service() == DataService::Internet) {
            // Trimmed and upper-cased, so the setting matches kForms and kStandardForm whatever
            // its case.
            const std::string form = UCase(Trim(ctx.shell.InternetDLfmt));
            if (!IsKnownDownloadNameForm(form)) {
                ctx.messages().MsgBox(
                    "The internet data FILE NAMES are not in the correct format. Select Modify "
                    "Download Details and select the correct file name format",
                    mb::OKOnly, "Downloaded Data");
                out.wrongForm = true;
                return out;
            }
            if (const NameForm* f = FormOf(form)) RenameDownloads(ctx, *f);
        }
        std::vector<std::string> skipped;
        std::vector<std::string> names;
        // skipped is handed to ListFiles and is then added to here with every name that is not
        // standard, so one message covers both.
        for (auto& n : fs.ListFiles(dl + "*.D", &skipped)) {
            if (IsStandardDownloadName(n))
                names.push_back(std::move(n));
            else
                skipped.push_back(std::move(n));
        }
        // With neither kind of file, the listing comes back empty and wrongForm stays false.
        if (names.empty() && skipped.empty()) {
            ctx.messages().MsgBox(" There are no downloaded files to update. ", mb::OKOnly,
                                  "Downloaded Data ");
            return out;
        }
        if (!skipped.empty()) {
            std::string text =
                "These downloaded files are not named by their day as DDMMMYY.D and are not "
                "listed:";
            for (const auto& s : skipped) text += "\n" + s;
            ctx.messages().MsgBox(text, mb::OKOnly, "Downloaded Data ");
        }
        out.entries = SortedListEntries(names, thisYear);
    } catch (const VbError& e) {
        ReportFileError(ctx.messages(), e);
    }
    return out;
}

}  // namespace vorn
