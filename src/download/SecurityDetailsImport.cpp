#include "download/SecurityDetailsImport.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "common/Context.h"
#include "common/MainWindow.h"
#include "common/Utilities.h"
#include "details/SecurityDetails.h"
#include "download/UpdateStatus.h"
#include "platform/Errors.h"
#include "platform/FileSet.h"
#include "platform/FileSystem.h"
#include "platform/RecordFile.h"
#include "platform/Text.h"
#include "platform/TextFile.h"

namespace vorn {

namespace {

// The download's column names the data service uses, with their labels.
constexpr std::array<std::pair<const char*, const char*>, 30> kLabels = {{
    {"SHORTDESCRIPTION", "Description"},
    {"SECURITYTYPE", "Type"},
    {"FIRSTACTIVEDATE", "First Active"},
    {"FIRSTQUOTEDDATE", "First Quoted"},
    {"LASTQUOTEDATE", "Last Quoted"},
    {"SUSPENSIONSTARTDATE", "Suspension Start"},
    {"SUSPENSIONENDDATE", "Suspension End"},
    {"TOTALCLASSISSUE", "Total Issued"},
    {"PARVALUE", "Par Value"},
    {"PAIDUPVALUE", "Paid Value"},
    {"ASSETBACKING", "Asset backing"},
    {"DIVENDRATEPERSHARE", "DPS"},
    {"DIVIDENDSPAIDMONTHS", "Div. Mths"},
    {"CURRENTDIVIDENDAMOUNT", "Current Div"},
    {"DIVIDENTTYPE", "Div. Type"},
    {"DIVIDENDPAYABLEDATE", "Div. Payable  "},
    {"EXDATE", "Ex Div Date"},
    {"FRANKINGPERCENT", "Franking %"},
    {"CLASSAFRANKEDAMOUNT", "Class A Franked $"},
    {"CLASSBFRANKEDAMOUNT", "Class B Franked $"},
    {"CLASSCFRANKEDAMOUNT", "Class C Franked $"},
    {"GROSSDIVIDENDAMOUNT", "Gross Div."},
    {"MINAPPLICATIONMONEY", "Min. Applic.Money"},
    {"MAXAPPLICATIONMONEY", "Max Applic. Money"},
    {"APPLICATIONCLOSEDATE", "Applic.Close"},
    {"QUOTEDSECURITYINDICATOR", "Security Ind."},
    {"STAMPDUTYINDICATOR", "Stamp Duty Ind."},
    {"SHORTSELLINDICATOR", "Short Sell Ind."},
    {"PARIPASSUINDICATOR", "Pari Passu Ind."},
    {"ANNUALDIVIDENDRATE", "Annual Dividend"},
}};

struct Entry {
    std::string key;  // the code trimmed, blank-padded to 12: the sort key
    std::string record;
};

std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& l : lines) text += l + "\r\n";
    return text;
}

// The details file's count of securities ("" when it cannot be read).
std::string SecuritiesIn(const FileSystem& fs, const std::string& path) {
    try {
        return std::to_string(fs.FileLength(path) / kDetailsRecordLength) + " securities";
    } catch (const VbError&) {
        return "";
    }
}

// The main window offers the fundamentals while whole details are in place.
void ShowDetailsMenu(IMainWindow* main, bool shown) {
    if (main) main->SetMenuVisible("mnuFundamtl", shown);
}

// Names the failure, and which details are in place after it.
void Fail(Context& ctx, IUpdateStatus& status, const FileSet& set, const std::string& what) {
    const FileSystem& fs = ctx.fs();
    std::string inPlace;
    if (fs.FileExists(set.journal)) {
        // Neither set could be made whole: nothing offers the details until
        // the next start finishes the import.
        inPlace = "the details stay incomplete until the next start finishes the import";
        ctx.shell.DownloadNew = false;
    } else {
        const std::string& details = set.members[0].target;
        const std::string count = fs.FileExists(details) ? SecuritiesIn(fs, details) : "";
        inPlace = !fs.FileExists(details) ? "no security details are in place"
                  : count.empty()         ? "the previous details stay in place"
                                          : "the previous details stay in place (" + count + ")";
        CheckSecurityDetails(ctx);
    }
    ShowDetailsMenu(ctx.shell.MainWindow, ctx.shell.DownloadNew);
    auto& d = ctx.download;
    d.DetailsImported.clear();
    d.DetailsImportProblem = "security details not imported: " + what + "; " + inPlace;
    status.Show(StatusLine::Step, " S" + d.DetailsImportProblem.substr(1));
}

}  // namespace

std::string DetailsColumnLabel(std::string_view name) {
    const std::string key = UCase(Trim(name));
    for (const auto& [column, label] : kLabels)
        if (key == column) return label;
    return std::string(name);
}

SecurityDetailsFiles BuildSecurityDetailsFiles(std::string_view download) {
    SecurityDetailsFiles out;
    LineReader lines{std::string(download)};
    if (lines.AtEnd()) {
        out.problem = "no column names";
        out.line = 1;
        return out;
    }

    // Labels: the count, then one label per column of line 1.
    const std::vector<std::string> names = Split(lines.Next(), ',');
    std::vector<std::string> header{" " + std::to_string(names.size())};
    for (const std::string& name : names) header.push_back(DetailsColumnLabel(name));
    out.header = Joined(header);

    // Records: a line with a code of two characters or more before its first comma.
    std::vector<Entry> entries;
    int lineNo = 1;
    while (!lines.AtEnd()) {
        const std::string line = lines.Next();
        ++lineNo;
        const size_t comma = line.find(',');
        if (comma == std::string::npos || comma < 2) continue;
        const std::string code = Left(Trim(line.substr(0, comma)), kDetailsCodeWidth);
        // A blank code names no security: passed over.
        if (code.empty()) continue;
        if (entries.size() >= size_t(kMaxRecords16)) {
            out.problem = "more than 32,767 securities";
            out.line = lineNo;
            return out;
        }
        entries.push_back({PadField(code, 12),
                           EncodeDetailsRecord(code, Trim(line.substr(comma + 1)))});
    }
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& a, const Entry& b) { return a.key < b.key; });

    std::vector<std::string> index;
    char remembered = 0;
    out.details.reserve(entries.size() * kDetailsRecordLength);
    for (size_t r = 0; r < entries.size(); ++r) {
        out.details += entries[r].record;
        const char first = entries[r].record[0];
        if (r == 0 || first != remembered) {
            index.push_back(std::string(1, first) + "," + std::to_string(r + 1));
            remembered = first;
        }
    }
    out.index = Joined(index);
    out.records = static_cast<int>(entries.size());
    return out;
}

void ImportSecurityDetails(Context& ctx, IUpdateStatus& status) {
    const FileSystem& fs = ctx.fs();
    const auto& s = ctx.shell;
    const std::string download = s.DownloadInFolder + kDetailsDownloadName;
    if (!fs.FileExists(download)) return;
    const std::string folder = s.DownloadSystemFolder;
    const FileSet set = DetailsFileSet(folder);

    // An import that a run stopped midway goes in first, whole.
    if (!FinishFileSetReplacement(fs, set)) {
        Fail(ctx, status, set, "an earlier import in " + folder + " could not be finished");
        return;
    }

    std::string bytes;
    try {
        bytes = fs.ReadAll(download);
    } catch (const VbError& e) {
        Fail(ctx, status, set, download + " (" + e.description() + ")");
        return;
    }
    const SecurityDetailsFiles files = BuildSecurityDetailsFiles(bytes);
    if (!files.problem.empty()) {
        Fail(ctx, status, set,
             download + " line " + std::to_string(files.line) + ": " + files.problem);
        return;
    }

    // Each file is written whole and flushed under its work name; only when
    // all three are complete do they take the place of the old ones, as one
    // step.
    const std::array<const std::string*, 3> content = {&files.details, &files.index,
                                                       &files.header};
    for (size_t k = 0; k < content.size(); ++k) {
        try {
            fs.WriteAllAtomic(set.members[k].work, *content[k]);
        } catch (const VbError& e) {
            FinishFileSetReplacement(fs, set);  // no journal yet: the work files go
            Fail(ctx, status, set, set.members[k].work + " (" + e.description() + ")");
            return;
        }
    }
    try {
        ReplaceFileSet(fs, set);
    } catch (const VbError& e) {
        // The old files are back; should they not have gone back, the new
        // ones go in now instead.
        if (!fs.FileExists(set.journal) || !FinishFileSetReplacement(fs, set)) {
            Fail(ctx, status, set,
                 "the details files in " + folder + " (" + e.description() + ")");
            return;
        }
    }

    auto& d = ctx.download;
    d.DetailsImportProblem.clear();
    d.DetailsImported =
        "security details imported: " + std::to_string(files.records) + " securities";
    status.Show(StatusLine::Step, " S" + d.DetailsImported.substr(1));

    // Imported once: the download becomes the ".Bak". Should it not, it stays
    // and the next run imports it again, to the same files.
    TryRename(fs, download, s.DownloadInFolder + kDetailsDownloadDone);
    CheckSecurityDetails(ctx);
    ShowDetailsMenu(ctx.shell.MainWindow, ctx.shell.DownloadNew);
}

}  // namespace vorn
