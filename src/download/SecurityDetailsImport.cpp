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

// The work files, beside the files they become.
constexpr const char* kDetailsWork = "TEMP.Tmp";
constexpr const char* kIndexWork = "Sdix1.tmp";
constexpr const char* kHeaderWork = "STKHeader.tmp";

struct Entry {
    std::string key;  // the code trimmed, blank-padded to 12: the sort key
    std::string record;
};

std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& l : lines) text += l + "\r\n";
    return text;
}

void RemoveQuietly(const FileSystem& fs, const std::string& path) {
    try {
        if (fs.FileExists(path)) fs.Remove(path);
    } catch (const VbError&) {
    }
}

void Fail(Context& ctx, IUpdateStatus& status, const std::string& what) {
    ctx.download.DetailsImportProblem = "security details not imported: " + what;
    status.Show(StatusLine::Step, " Security details not imported: " + what);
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
    ctx.download.DetailsImportProblem.clear();
    const std::string download = s.DownloadInFolder + kDetailsDownloadName;
    if (!fs.FileExists(download)) return;

    std::string bytes;
    try {
        bytes = fs.ReadAll(download);
    } catch (const VbError& e) {
        Fail(ctx, status, download + " (" + e.description() + ")");
        return;
    }
    const SecurityDetailsFiles files = BuildSecurityDetailsFiles(bytes);
    if (!files.problem.empty()) {
        Fail(ctx, status, download + " line " + std::to_string(files.line) + ": " + files.problem);
        return;
    }

    // Each file is written whole and flushed under a work name; only when all
    // three are complete do they take the place of the old ones.
    const std::string folder = s.DownloadSystemFolder;
    const std::array<std::pair<std::string, const std::string*>, 3> work = {{
        {folder + kDetailsWork, &files.details},
        {folder + kIndexWork, &files.index},
        {folder + kHeaderWork, &files.header},
    }};
    const std::array<std::string, 3> target = {folder + kDetailsFileName,
                                               folder + kDetailsIndexName,
                                               folder + kDetailsHeaderName};
    for (const auto& [path, content] : work) {
        try {
            fs.WriteAllAtomic(path, *content);
        } catch (const VbError& e) {
            for (const auto& w : work) RemoveQuietly(fs, w.first);
            Fail(ctx, status, path + " (" + e.description() + ")");
            return;
        }
    }
    for (size_t k = 0; k < work.size(); ++k) {
        try {
            fs.Rename(work[k].first, target[k]);
        } catch (const VbError& e) {
            for (const auto& w : work) RemoveQuietly(fs, w.first);
            Fail(ctx, status, target[k] + " (" + e.description() + ")");
            return;
        }
    }

    // Imported once: the download becomes the ".Bak" (errors passed over; the
    // download then stays and is imported again by the next run).
    const std::string done = s.DownloadInFolder + kDetailsDownloadDone;
    try {
        fs.Rename(download, done);
    } catch (const VbError&) {
    }

    CheckSecurityDetails(ctx);
    if (IMainWindow* main = ctx.shell.MainWindow)
        main->SetMenuVisible("mnuFundamtl", ctx.shell.DownloadNew);
}

}  // namespace vorn
