/*
 * Rewrites the day's downloaded bulletin lines and appends them to the maintenance list.
 * UpdateAdjustmentsList walks four bulletin kinds in a fixed order. It reads each bulletin not yet
 * taken whole, passes every line through RewriteBulletinLine and appends the kept lines to
 * Adjust.Lst; only then does it copy the bulletin to the Out folder, which marks it as taken.
 * RewriteBulletinLine renames device codes, swaps the market tag for the day stem or a short tag,
 * drops lines by the BulletinFilter, sets the apply flag and shortens new names, then refuses
 * codes that cannot name a file. The UnfinishedDay mark is written before the list, so an
 * interrupted update does not add the same items twice.
 */
#include "download/Bulletins.h"

#include <array>
#include <cmath>
#include <optional>
#include <string_view>

#include "common/Context.h"
#include "download/UnfinishedDay.h"
#include "download/UpdateStatus.h"
#include "platform/Errors.h"
#include "platform/FileSystem.h"
#include "platform/Numbers.h"
#include "platform/Text.h"
#include "platform/TextFile.h"

namespace vorn {
namespace {

// Shown on the File status line for the whole step; UpdateAdjustmentsList clears that line when it
// ends, after a caught failure too.
constexpr std::string_view kCheckingText = "Checking and updating adjustments list.";

// Only the line is uppercased, so the text sought must already be in capitals. The position found
// is used on the unchanged line, so the match ignores case while edits keep the line's own case.
size_t FindNoCase(const std::string& line, std::string_view upperText) {
    return UCase(line).find(upperText);
}

// Index of the n-th comma (1-based) or npos.
size_t NthComma(const std::string& line, int n) {
    // Starts at npos so the first search runs from 0 and each later one from just past the
    // previous comma. For "NL,ABC,X,Y" and n = 2 the searches find 2, then 6. n = 0 returns npos,
    // as does a line with fewer than n commas.
    size_t pos = std::string::npos;
    for (int i = 0; i < n; ++i) {
        pos = line.find(',', pos == std::string::npos ? 0 : pos + 1);
        if (pos == std::string::npos) return pos;
    }
    return pos;
}

// Field k (1-based) of the line as it stands, or "" when missing.
std::string FieldOf(const std::string& line, int k) {
    // Fields are taken raw, blanks included. For "NL,ABC,X" and k = 2 the first comma is at 2, the
    // field starts at 3 and runs to the comma at 6, giving "ABC". The last field runs to the
    // line's end.
    size_t start = 0;
    if (k > 1) {
        size_t c = NthComma(line, k - 1);
        if (c == std::string::npos) return "";
        start = c + 1;
    }
    size_t end = line.find(',', start);
    return line.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

// The apply flag N becomes `flag`, in field 5 only.
void SetFlagFromN(std::string& line, char flag) {
    // The flag changes only when field 5 is exactly "N" and another field follows it. In
    // "DC,ABC,A,B,N,C" the fourth comma is at 10, ",N," matches there and index 11 becomes the
    // flag. "DC,ABC,A,B,NO,C", or a line ending in ",N", is left unchanged.
    size_t c4 = NthComma(line, 4);
    if (c4 != std::string::npos && line.compare(c4, 3, ",N,") == 0) line[c4 + 1] = flag;
}

// Replaces (or removes, with an empty replacement) the first occurrence of
// `word`, with the one character after it unless that is a comma (a field
// never loses its comma) or the word ends the line.
void ReplaceWord(std::string& line, std::string_view word, std::string_view by, bool withNext) {
    // Case-sensitive, and only the first occurrence changes.
    size_t p = line.find(word);
    if (p == std::string::npos) return;
    size_t n = word.size();
    // Worked: in "AUSTRALIA LTD", replacing AUSTRALIA by "AUST " also takes the blank after the
    // word, giving "AUST LTD" with no doubled blank. Before a comma only the word goes, so the
    // field keeps its separator.
    if (withNext && p + n < line.size() && line[p + n] != ',') ++n;
    line.replace(p, n, by);
}

bool IsWarrantItem(const std::string& line) {
    // Either tag marks a warrant. Otherwise the comma after field 2 (searched from index 3) must
    // sit at 9, so field 2 is six characters long. Its fourth character, at index 6, must then be
    // one of W, I, E, X, D or S in either case.
    if (line.find(",WNT,") != std::string::npos || line.find(",ASX.WNT,") != std::string::npos)
        return true;
    if (line.size() < 4) return false;
    size_t comma = line.find(',', 3);
    if (comma != 9) return false;
    const char c = UCase(line.substr(6, 1))[0];
    return std::string_view("WIEXDS").find(c) != std::string_view::npos;
}

void ShortenName(std::string& line, bool warrant) {
    struct Shortening {
        std::string_view word, by;
        bool withNext;
    };
    // Applied in the listed order, each case-sensitively and only to its first occurrence, so a
    // name holding a word twice keeps the second copy. LIMITED alone never takes the character
    // after it.
    static constexpr std::array<Shortening, 7> kShortenings{{
        {"LIMITED", "LTD ", false},
        {"ENDOWMENT", "ENDOW ", true},
        {"AUSTRALIA", "AUST ", true},
        {"INSTALMENT", "INSTAL ", true},
        {"EXPLORATION", "EXP ", true},
        {"CORPORATION", "CORP ", true},
        {"INTERNATIONAL", "INTER ", true},
    }};
    for (const Shortening& s : kShortenings) ReplaceWord(line, s.word, s.by, s.withNext);

    // Warrant words and issuer names are then removed outright. Issuers run after the shortenings,
    // so "SG AUSTRALIA X" has already become "SG AUST X", and the "SG AUST" entry then removes
    // that prefix with its blank, leaving "X".
    ReplaceWord(line, "WARRANT", "", true);
    ReplaceWord(line, "WARR ", "", false);
    static constexpr std::array<std::string_view, 14> kIssuers{
        "SG AUST",      "WARBURG",       "ABN AMRO",       "CITIBANK",  "ANZ BANK",
        "UBS WARBURG",  "BNP PARIBAS",   "SG AUSTRALIA",   "MERRILL LYNCH",
        "DEUTSCHE BANK", "MACQUARIE BANK", "MACQUARIE",   "ROBERT FLEMING", "CREDIT SUISSE"};
    for (std::string_view issuer : kIssuers) ReplaceWord(line, issuer, "", true);

    if (!warrant) return;
    // For warrants only: the code's first three letters plus a blank, e.g. "BHP " for code BHPWOA,
    // are removed once from the line. The search starts three characters into field 6, and a line
    // with fewer than five commas is left as it is.
    size_t c5 = NthComma(line, 5);
    if (c5 == std::string::npos) return;
    const std::string prefix = UCase(Left(FieldOf(line, 2), 3)) + " ";
    size_t p = line.find(prefix, c5 + 4);
    if (p != std::string::npos) line.erase(p, prefix.size());
}

// A blank code is not refused; only a non-blank one that fails IsSafeCode is.
bool UnusableCode(const std::string& code) {
    return !Trim(code).empty() && !IsSafeCode(code);
}

}  // namespace

BulletinLine RewriteBulletinLine(const std::string& input, const BulletinFilter& f) {
    BulletinLine out;
    std::string line = input;

    // Device names cannot name a price file: AUX becomes 1AUX, PRN PRNX.
    if (size_t p = FindNoCase(line, ",AUX,"); p != std::string::npos) {
        // p is the comma before the code, so ",AUX," becomes ",1AUX,".
        line.insert(p + 1, "1");
        line = Trim(line);
    }
    if (size_t p = FindNoCase(line, ",PRN,"); p != std::string::npos) {
        // p + 4 is the comma after PRN, giving ",PRNX,".
        line.insert(p + 4, "X");
        line = Trim(line);
    }

    // Market tag: the first rule that matches, on its first occurrence.
    struct TagRule {
        std::string_view search;
        bool exact;
        std::string_view tag;  // empty: the stem
    };
    // The first rule found wins, and only its first occurrence changes, commas included:
    // ",ASX.OPT," becomes ",OPT,", and ",ASX.STK," becomes the trimmed stem between commas. Only
    // ",SUM," must match in capitals; the rest are found regardless of case.
    static constexpr std::array<TagRule, 7> kTags{{
        {",SUM,", true, ""},
        {",ASX.STK,", false, ""},
        {",ASX.OPT,", false, "OPT"},
        {",ASX.IDX,", false, "IDX"},
        {",ASX.WNT,", false, "WNT"},
        {",SFE.FUT,", false, "SFE"},
        {",WCM.OVS,", false, "OVS"},
    }};
    for (const TagRule& r : kTags) {
        size_t p = r.exact ? line.find(r.search) : FindNoCase(line, r.search);
        if (p == std::string::npos) continue;
        const std::string tag = r.tag.empty() ? Trim(f.stem) : std::string(r.tag);
        line.replace(p, r.search.size(), "," + tag + ",");
        break;
    }

    // Each early return from here on gives Dropped with empty text, until the code check below
    // decides otherwise.
    out.fate = BulletinLineFate::Dropped;
    // Checked after tagging, so ASX.OPT lines, which now read ",OPT,", are dropped unless option
    // items are listed.
    if (line.find(",OPT,") != std::string::npos && !f.listOptions) return out;
    const bool warrant = IsWarrantItem(line);
    if (f.noWarrants && warrant) return out;
    // The event is the line's first two characters in capitals, such as NI, NL, DC, DI or NC.
    const std::string event = UCase(Left(line, 2));
    if (f.noShortNames && event == "NI") return out;
    // "DELETE THIS" is matched in capitals only.
    if (event == "NI" && line.find("DELETE THIS") != std::string::npos) return out;
    if (event == "DC") SetFlagFromN(line, 'Y');
    if (event == "NL") {
        SetFlagFromN(line, 'Y');
        ShortenName(line, warrant);
    }
    // 1 drops the item, 2 sets Y and 4 sets D; any other value leaves the N.
    if (event == "DI") {
        if (f.divs == 1) return out;
        if (f.divs == 2) SetFlagFromN(line, 'Y');
        if (f.divs == 4) SetFlagFromN(line, 'D');
    }

    // Checked last, on the rewritten line, so an AUX code already reads 1AUX here. For NC items
    // the new code in field 7 must be usable too.
    if (UnusableCode(FieldOf(line, 2)) || (event == "NC" && UnusableCode(FieldOf(line, 7)))) {
        out.fate = BulletinLineFate::UnusableCode;
        return out;
    }
    out.fate = BulletinLineFate::Written;
    out.text = std::move(line);
    return out;
}

bool OptionItemsListed(const FileSystem& fs, const std::string& optionsFolder) {
    // The comparison skips the first two characters, so a folder such as "C:\VORNWIN\DATA\" on any
    // drive, in any case, counts as the default folder.
    if (optionsFolder.size() < 2) return false;
    if (UCase(optionsFolder.substr(2)) == "\\VORNWIN\\DATA\\") return false;
    const std::string names = Trim(optionsFolder) + "Names.Dat";
    try {
        if (!fs.FileExists(names)) return false;
        // Names.Dat is counted in 96-byte records, rounded half to even. 1008 bytes is 10.5
        // records and rounds to 10, so options are not listed; 1009 bytes rounds to 11, so they
        // are.
        return RoundHalfEven(static_cast<double>(fs.FileLength(names)) / 96.0) > 10;
    } catch (const VbError&) {
        return false;
    }
}

BulletinStep UpdateAdjustmentsList(Context& ctx, IUpdateStatus& status, const std::string& folder,
                                   const std::string& stem, UnfinishedDay& mark) {
    BulletinStep step;
    const auto& s = ctx.shell;
    const std::string in = s.DownloadInFolder, out = s.DownloadOutFolder;
    // Unless both folders are set, the step does nothing and reports no failure.
    if (Trim(in).empty() || Trim(in) == "unknown" || Trim(out).empty() || Trim(out) == "unknown")
        return step;

    BulletinFilter filter;
    filter.stem = Trim(stem);
    filter.listOptions = OptionItemsListed(ctx.fs(), s.WMOptionsPath);
    filter.noWarrants = s.NoWarrants;
    filter.noShortNames = ctx.adjust.NoShortNames;
    filter.divs = ctx.adjust.Divs;

    status.Show(StatusLine::File, std::string(kCheckingText));
    // Each pair is the bulletin in the In folder and its taken copy in the Out folder; the bare
    // ".Btn" kind comes last.
    static constexpr std::array<std::array<std::string_view, 2>, 4> kKinds{{
        {".Asx.Btn", ".Asx.Btx"},
        {".Sfe.Btn", ".Sfe.Btx"},
        {".Wcm.Btn", ".Wcm.Btx"},
        {".Btn", ".Btx"},
    }};
    const FileSystem& fs = ctx.fs();
    const std::string list = folder + "Adjust.Lst";
    std::string bytes;
    // Set before each file operation, so a VbError names the file and stage it happened at.
    std::string at;  // the file at work, named when it fails
    try {
        for (const auto& kind : kKinds) {
            const std::string bulletin = in + filter.stem + std::string(kind[0]);
            const std::string copy = out + filter.stem + std::string(kind[1]);
            at = bulletin + " (not read)";
            // A copy already in the Out folder means the bulletin was taken. An empty bulletin is
            // passed over without a copy, so every later run looks at it again.
            if (!fs.FileExists(bulletin) || fs.FileExists(copy)) continue;
            if (fs.FileLength(bulletin) == 0) continue;

            fs.ReadAllInto(bulletin, bytes);
            std::string items;
            for (const std::string& line : SplitLines(bytes)) {
                BulletinLine r = RewriteBulletinLine(line, filter);
                // Refused lines are counted but not written.
                if (r.fate == BulletinLineFate::UnusableCode) ++step.unusable;
                if (r.fate != BulletinLineFate::Written) continue;
                items += r.text;
                items += "\r\n";
            }
            if (!items.empty()) {
                at = list + " (not read)";
                std::string now = fs.FileExists(list) ? fs.ReadAll(list) : std::string();
                // ListAfter holds the list state this bulletin's items led to on an earlier run.
                // When the list still matches it, that run ended after writing the list but before
                // the copy, so the items are not added again and only the copy remains.
                const std::optional<ListState> taken = mark.ListAfter(kind[0]);
                if (!taken || *taken != ListState::Of(now)) {
                    // A list edited by hand may lack its last line end: the
                    // items start on a line of their own.
                    if (!now.empty() && now.back() == '\r')
                        now += '\n';
                    else if (!now.empty() && now.back() != '\n')
                        now += "\r\n";
                    now += items;
                    // The list as it will be, in the mark before the list:
                    // an update ended between the two finds its items in.
                    mark.RecordBulletin(fs, kind[0], ListState::Of(now));
                    at = list + " (the maintenance items of " + WinFileNameOf(bulletin) +
                         " not added)";
                    fs.WriteAllAtomic(list, now);
                }
                // Set even when the items were already in from an earlier run.
                ctx.download.AdjustItemsAdded = true;
            }
            // Taken only once its items are safely in the list.
            at = copy;
            // The copy is the last step, so a failure before it leaves the bulletin to be taken
            // again.
            fs.Copy(bulletin, copy);
        }
    } catch (const FileError& e) {
        // A file error ends the step; what was taken stays. The mark names
        // the file it could not write.
        step.failed = e.path();
    } catch (const VbError&) {
        // Any other VbError names the stage held in "at".
        step.failed = at;
    }
    // Reached after a caught failure too, so the status line is always cleared here.
    status.Show(StatusLine::File, "");
    return step;
}

}  // namespace vorn
