/*
 * Builds the two closing-price text exports. The date export walks the name file of ChtData. For
 * each code, ReadExportRecord reads blocks backwards from the end of its price file to find one
 * record, and the lines are collected in memory and written in a single WriteAllAtomic at the end.
 * The code export reads a whole price file and formats every record. It picks its output name with
 * IsCodeExportText so that a security's chart notes are not overwritten.
 */
#include "pricedata/TextExports.h"

#include <algorithm>
#include <optional>

#include "chart/AnnotationFiles.h"
#include "common/Context.h"
#include "common/Utilities.h"
#include "datafiles/NameFile.h"
#include "datafiles/PriceFile.h"
#include "platform/Dates.h"
#include "platform/Errors.h"
#include "platform/Numbers.h"
#include "platform/Text.h"
#include "platform/TypedDate.h"

namespace vorn {

namespace {

// Records read at a time from the end of a price file.
constexpr std::int32_t kTailRecords = 32;

// An empty string gives false, so an empty target never takes the plain string comparison in
// OnOrBefore.
bool DigitsOnly(std::string_view s) {
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return !s.empty();
}

// The stored date is on or before the target, both read as numbers.
bool OnOrBefore(const char* date, std::string_view targetYmd) {
    const std::string_view d(date, 8);
    // Two eight-digit strings of equal length sort as strings exactly as they do as numbers, e.g.
    // "19961120" <= "19961205". So no conversion is needed in the common case.
    if (DigitsOnly(d) && DigitsOnly(targetYmd) && targetYmd.size() == 8) return d <= targetYmd;
    try {
        // A blank or damaged date falls back to Val of both sides. A Val failure counts as "not on
        // or before", so the record is passed over and the backward search goes on.
        return Val(d) <= Val(targetYmd);
    } catch (const VbError&) {
        return false;
    }
}

std::string Separator(bool comma) {
    return comma ? "," : "\t";
}

}  // namespace

std::string DateTextFileName(std::string_view ymd) {
    int month = 0;
    // The month is parsed only from eight digits; any other input passes month 0 to MonthAbbrev.
    if (ymd.size() == 8 && DigitsOnly(ymd)) month = std::stoi(std::string(ymd.substr(4, 2)));
    // Mid counts from 1: for "19961120" it takes "20" (day) and "96" (year). With the month 11
    // this gives "20Nov96.TXT".
    return std::string(Mid(ymd, 7, 2)) + MonthAbbrev(month) + Mid(ymd, 3, 2) + ".TXT";
}

std::string DateTextLine(std::string_view code, const PriceRecord& r, bool comma) {
    const std::string sep = Separator(comma);
    return RemoveBlanks(code) + sep + RemoveBlanks(r.Date) + sep + CStr(r.Close);
}

std::string CodeTextLine(const PriceRecord& r, bool comma) {
    const std::string sep = Separator(comma);
    return ShortDmy(r.Date) + sep + CStr(r.Open) + sep + CStr(r.High) + sep + CStr(r.Low) + sep +
           CStr(r.Close) + sep + CStr(r.Volume);
}

bool ReadExportRecord(const FileSystem& fs, const std::string& path, bool latest,
                      std::string_view targetYmd, PriceRecord& out) {
    // An empty path is a code that cannot be a file name; it is treated like a missing file.
    if (path.empty()) return false;
    std::int64_t length;
    try {
        length = fs.FileLength(path);
    } catch (const VbError&) {
        // Only the length query is treated as "missing". An error from ReadRange below leaves this
        // function, and the date export lists it as unread.
        return false;  // missing
    }
    // A part-record at the end of the file is dropped by the division and never examined.
    std::int64_t last = length / kPriceRecordLength;  // records not yet looked at
    while (last > 0) {
        // Latest needs only the final record. Otherwise blocks of up to kTailRecords are read:
        // with 100 records the first block is 68..99, scanned 99 down to 68, then 36..67, and so
        // on until a record qualifies or record 0 is passed.
        const std::int64_t first =
            latest ? last - 1 : std::max<std::int64_t>(0, last - kTailRecords);
        const std::string bytes =
            fs.ReadRange(path, first * kPriceRecordLength, (last - first) * kPriceRecordLength);
        const auto n = static_cast<std::int64_t>(bytes.size() / kPriceRecordLength);
        for (std::int64_t j = n - 1; j >= 0; --j) {
            const char* p = bytes.data() + j * kPriceRecordLength;
            if (latest || OnOrBefore(p, targetYmd)) {
                DecodePriceRecord(p, out);
                return true;
            }
        }
        last = first;
    }
    return false;
}

std::string MakeDateTextFile(Context& ctx, IExportView& view, bool latest,
                             const std::string& targetYmd, bool comma) {
    // Held in an optional so the busy state can be ended before a message box is shown, not only
    // when the function returns.
    std::optional<BusyGuard> busy(std::in_place, ctx.busy());
    const std::string& folder = ctx.shell.ChtData;
    const std::string names = ReadFileOrEmpty(ctx.fs(), NameFilePath(folder), kNameRecordLength);
    const std::int16_t nameCount = CheckRecordCount(names.size() / kNameRecordLength);
    ctx.data.NameCount = nameCount;
    auto codeOf = [&](std::int32_t i) {
        // i counts from 1; the code is the six bytes at offset 2 of each name record.
        return std::string_view(names.data() + std::size_t(i - 1) * kNameRecordLength + 2, 6);
    };

    std::string runDate = targetYmd;
    PriceRecord r;
    // Latest takes the run date, which names the file, from the first security in name order whose
    // last record has a non-blank date. Read errors here are ignored because the main loop reports
    // them. Each line later uses its own security's last record, whatever its date.
    if (latest) {
        runDate.clear();
        for (std::int32_t i = 1; i <= nameCount && runDate.empty(); ++i) {
            try {
                if (ReadExportRecord(ctx.fs(), PriceFilePath(folder, codeOf(i)), true, "", r) &&
                    !Trim(r.Date).empty())
                    runDate = r.Date;
            } catch (const VbError&) {
                // Named by the export below.
            }
        }
        if (runDate.empty()) {
            busy.reset();
            ctx.messages().MsgBox("There are no price records in " + folder, mb::OKOnly,
                                  std::string("Text Data"));
            return {};
        }
    }

    const std::string fileName = DateTextFileName(runDate);
    const std::string path = ctx.shell.ChtMiscFolder + fileName;
    view.SetFileLabel(LCase(path));
    view.ShowProgress(true);
    // The progress range and updates are used only when there is more than one security.
    if (nameCount > 1) view.SetProgressRange(1, nameCount);

    std::string text;
    std::int32_t unusable = 0;         // codes that cannot be file names
    std::vector<std::string> unread;  // price files that could not be read
    ctx.shell.CancelRequested = false;
    for (std::int32_t i = 1; i <= nameCount; ++i) {
        if (nameCount > 1) view.SetProgress(i);
        const std::string pricePath = PriceFilePath(folder, codeOf(i));
        if (pricePath.empty()) {
            if (!Trim(codeOf(i)).empty()) ++unusable;  // a blank record names no file
        } else {
            try {
                // Files that are missing, empty or start after the date add no line at all.
                if (ReadExportRecord(ctx.fs(), pricePath, latest, runDate, r)) {
                    text += DateTextLine(codeOf(i), r, comma);
                    text += "\r\n";
                }
            } catch (const VbError& e) {
                unread.push_back(pricePath + " could not be read - " +
                                 ErrorDescription(e.number()));
            }
        }
        ctx.host().DoEvents();
        // The Cancel is checked after a security is finished and ignored after the last one. A
        // Cancel during the last security therefore still writes the file; an earlier one writes
        // nothing.
        if (ctx.shell.CancelRequested && i < nameCount) {
            view.ShowProgress(false);
            view.SetFileLabel("Text File " + fileName + " not created (cancelled)");
            return {};
        }
    }
    // A write error is not caught here and leaves the function with no "created" message.
    ctx.fs().WriteAllAtomic(path, text);
    view.ShowProgress(false);
    busy.reset();
    std::string done = "Text File " + fileName + " created";
    if (unusable > 0)
        done += "\r\n" + std::to_string(unusable) +
                (unusable == 1 ? " security passed over: its code cannot be a file name"
                               : " securities passed over: their codes cannot be file names");
    ctx.messages().MsgBox(ItemLines(done, unread), mb::OKOnly, std::string("Text File"));
    return path;
}

// Text that is empty or only blank lines counts as an export. Each line picks TAB as its separator
// when it has one, else comma. "20/11/96,1.5,1.6,1.4,1.55,12000" has five commas and a date of
// digits and two slashes, so it passes; a notes line such as "Buy at 1.50" fails the count.
bool IsCodeExportText(std::string_view text) {
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        // Strips the CR of CR LF line ends so the field checks see only the fields.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty()) continue;
        // Six fields, the first a date "d/m/yy".
        const char sep = line.find('\t') != std::string_view::npos ? '\t' : ',';
        if (std::count(line.begin(), line.end(), sep) != 5) return false;
        const std::string_view date = line.substr(0, line.find(sep));
        if (std::count(date.begin(), date.end(), '/') != 2) return false;
        for (char c : date)
            if (c != '/' && (c < '0' || c > '9')) return false;
    }
    return true;
}

int FindCodeRecord(const std::vector<NameRecord>& names, std::string_view code) {
    // The typed code is normalised the way stored codes are held, so " bhp" matches "BHP" padded
    // to six.
    const std::string wanted = PadField(UCase(Trim(code)), 6);
    for (std::size_t n = 0; n < names.size(); ++n)
        if (names[n].Code == wanted) return static_cast<int>(n + 1);
    return 0;
}

std::string MakeCodeTextFile(Context& ctx, IExportView& view, const std::string& codeText,
                             bool comma) {
    const std::string code = UCase(Trim(codeText));
    // Used only in the "No data" message; the price file itself is found through PriceFilePath.
    const std::string dataFile = ctx.shell.ChtData + code + ".WDT";
    const std::string pricePath = PriceFilePath(ctx.shell.ChtData, code);
    if (pricePath.empty() || !ctx.fs().FileExists(pricePath)) {
        ctx.messages().MsgBox("No data for " + dataFile, mb::OKOnly,
                              std::string("Create Text File"));
        return {};
    }
    BusyGuard busy(ctx.busy());
    // The security's chart notes are "<code>.Txt" in the same folder (names
    // match whatever their case): the export never replaces them, it goes
    // beside them. A file there that holds an earlier export is replaced.
    const std::string notes = AnnotationPath(ctx.shell.ChtMiscFolder, code, ".Txt");
    // Notes count only when the file exists and is not an earlier export. An earlier export is
    // replaced by "<code>.txt" rather than kept.
    const bool hasNotes = !notes.empty() && ctx.fs().FileExists(notes) &&
                          !IsCodeExportText(ctx.fs().ReadAll(notes));
    const std::string fileName = code + (hasNotes ? "-data.txt" : ".txt");
    const std::string path = ctx.shell.ChtMiscFolder + fileName;
    view.SetFileLabel(LCase(path));

    const std::vector<PriceRecord> recs = ReadPriceFile(ctx.fs(), pricePath);
    const auto count = static_cast<int>(recs.size());
    // A maximum of at least 2 keeps the range valid for files of zero or one record.
    view.SetProgressRange(1, count > 1 ? count : 2);
    view.ShowProgress(true);
    std::string text;
    text.reserve(recs.size() * 48);
    for (int j = 0; j < count; ++j) {
        // The bar is moved only every 256 records (j = 0, 256, 512, ...) to keep the display
        // updates few; it shows j + 1.
        if ((j & 255) == 0) view.SetProgress(j + 1);
        text += CodeTextLine(recs[std::size_t(j)], comma);
        text += "\r\n";
    }
    ctx.fs().WriteAllAtomic(path, text);
    view.ShowProgress(false);
    view.SetFileLabel("Text File " + fileName + " created");
    return path;
}

}  // namespace vorn
