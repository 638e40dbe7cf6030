/*
 * Scans every security of the name file for zero prices and for long runs without volume or price
 * movement. It repairs zero prices in the price files and records each finding both as a line in
 * the view and as an entry of the scan-results list Z. RemoveListedSecurities reads those same
 * view lines back through ListedCode, drops the named securities from the name file, sets their
 * price files aside and renumbers every chart list, so the wording of finding lines and ListedCode
 * must stay in step. AskNoVolumeDays asks for the day threshold, and PrintMessagesList prints a
 * list of message lines after a print dialog and, when no font is stored, a font choice.
 * ctx.shell.CancelRequested is cleared at the start of a check and polled between securities.
 */
#include "datafiles/CheckData.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <set>

#include "common/Context.h"
#include "common/ListReport.h"
#include "common/PrintMargins.h"
#include "datafiles/ChartLists.h"
#include "datafiles/NameFile.h"
#include "datafiles/PriceFile.h"
#include "platform/Errors.h"
#include "platform/Numbers.h"
#include "platform/RecordFile.h"
#include "platform/Text.h"

namespace vorn {

namespace {


// Used when NoVolumeDays is still 0, and stored back into it.
constexpr int kDefaultDays = 30;

// Shown by both the check and the removal when the name file has no records.
const char* const kNoNames = "Cannot check - No Records in Name File";
// Also the start of the closing line, which may add a count of skipped files.
const char* const kChecked = "RECORDS CHECKED";

// List1 keeps its latest lines in view: from 8 lines on, the first visible
// line is the one 6 from the end.
void AddMessage(IDataStatView& view, const std::string& line) {
    view.AddLine(line);
    const int n = view.LineCount();
    // Example: after the tenth line the top index is 4, leaving the last six lines in view.
    if (n >= 8) view.SetTopIndex(n - 6);
}

// Untrimmed view of the code field of one name record.
std::string_view CodeField(const char* nameRec) {
    return {nameRec + kNameCodeOffset, kNameCodeWidth};
}

// ListedCode recognises finding lines by these exact texts, so changing either one also changes
// which lines RemoveListedSecurities accepts.
const char* const kNoPriceData = " has no price data values";
const char* const kStopped = " No volume and price movement for ";

// The line of a price file the check had to leave alone, and why.
std::string SkipLine(const std::string& file, const char* what, const VbError& e) {
    // This line never ends in either finding text, so ListedCode gives "" for it and a removal
    // leaves that security alone.
    return file + " could not be " + what + " - " + ErrorDescription(e.number());
}

// The code of a finding line ("<code>.WDT has no price data values" or
// "<code>.WDT No volume and price movement for ..."); "" for any other line,
// so that the lines naming files the check left alone erase nothing.
std::string ListedCode(const std::string& line) {
    // find takes the first ".WDT" in the line. Example: "ABC.WDT has no price data values" gives
    // "ABC", and "ABC.WDT No volume and price movement for 45 days" gives "ABC", since only the
    // start of the rest is compared.
    const auto at = line.find(".WDT");
    if (at == std::string::npos) return {};
    const std::string_view rest = std::string_view(line).substr(at + 4);
    if (rest != kNoPriceData && !rest.starts_with(kStopped)) return {};
    return Trim(line.substr(0, at));
}

}  // namespace

// Works in place on `count` records of `bytes`, filling each zero open, high, low or close with
// the carried close. The 1-based numbers of changed records go into `repaired` for the caller to
// write back. A stop finding is judged only from the run at the end of the file, since any record
// with volume resets both counters.
PriceFileFinding CheckPriceRecords(char* bytes, std::int32_t count, int days,
                                   std::vector<std::int32_t>& repaired) {
    repaired.clear();
    PriceFileFinding finding;
    if (count <= 0) return finding;

    float carried = 0, previous = 0;
    int noVolume = 0, noMovement = 0;
    for (std::int32_t j = 0; j < count; ++j) {
        char* p = bytes + std::size_t(j) * kPriceRecordLength;
        // A first record with a zero close has no earlier close, so the first non-zero close later
        // in the file is carried back to it.
        if (j == 0 && rec::GetF32(p, pricefield::Close) == 0) {
            // The first non-zero close of the file stands in for the missing ones.
            std::int32_t k = 1;
            while (k < count &&
                   rec::GetF32(bytes + std::size_t(k) * kPriceRecordLength, pricefield::Close) == 0)
                ++k;
            // With every close zero the file is reported as NoPriceData before any field changes,
            // so `repaired` stays empty.
            if (k == count) {
                finding.kind = PriceFileFinding::Kind::NoPriceData;
                return finding;
            }
            carried = rec::GetF32(bytes + std::size_t(k) * kPriceRecordLength, pricefield::Close);
        }
        bool changed = false;
        for (int off : {pricefield::Open, pricefield::High, pricefield::Low, pricefield::Close}) {
            if (rec::GetF32(p, off) == 0) {
                rec::PutF32(p, off, carried);
                changed = true;
            }
        }
        // j + 1 turns the 0-based index into the record number that the caller's RecordFile::Write
        // uses.
        if (changed) repaired.push_back(j + 1);

        const float close = rec::GetF32(p, pricefield::Close);
        if (rec::GetI32(p, pricefield::Volume) == 0) {
            ++noVolume;
            // noMovement counts zero-volume records whose close equals the close before. Example
            // with days 3: after a record with volume and close 9, four zero-volume records
            // closing at 10 give noVolume 4 and noMovement 3 (the first of them moved from 9), so
            // the file is reported as stopped for 4 days.
            noMovement = close == previous ? noMovement + 1 : 0;
        } else {
            noVolume = 0;
            noMovement = 0;
        }
        // carried feeds the next record's repairs; previous feeds its movement test.
        carried = close;
        previous = close;
    }
    // Both runs must reach `days`; the reported count is the zero-volume run.
    if (noVolume >= days && noMovement >= days) {
        finding.kind = PriceFileFinding::Kind::Stopped;
        finding.noVolumeDays = noVolume;
    }
    return finding;
}

std::optional<std::int16_t> AskNoVolumeDays(Context& ctx) {
    const std::string answer = ctx.messages().InputBox(
        "This procedure checks for zeros in the price data and also lists stocks that have had "
        "no volume or price movement for a set number of days.\r\n\r\n"
        "Set the minimum number of days required. (default=60)",
        "No Volume Days", "60");
    // A blank answer clears CallerCode and returns nothing.
    if (Trim(answer).empty()) {
        ctx.shell.CallerCode = Caller::None;
        return std::nullopt;
    }
    double days;
    try {
        // Val's result is rounded half to even; when the conversion fails, a minus sign anywhere
        // in the text picks the lowest int16 value, otherwise the highest.
        days = RoundHalfEven(Val(answer));
    } catch (const VbError&) {  // beyond any number: the largest count of days
        days = answer.find('-') != std::string::npos ? std::numeric_limits<std::int16_t>::min()
                                                     : std::numeric_limits<std::int16_t>::max();
    }
    // Example: "40000" becomes 32767 and "-40000" becomes -32768, so the cast below cannot
    // overflow.
    days = std::clamp(days, double(std::numeric_limits<std::int16_t>::min()),
                      double(std::numeric_limits<std::int16_t>::max()));
    ctx.shell.CallerCode = Caller::NoVolumeCheck;
    return static_cast<std::int16_t>(days);
}

void CheckData(Context& ctx, IDataStatView& view) {
    BusyGuard busy(ctx.busy());
    auto& d = ctx.data;
    if (d.NoVolumeDays == 0) d.NoVolumeDays = kDefaultDays;
    const int days = d.NoVolumeDays;
    const std::string& folder = ctx.shell.ChtData;

    // The name file is only read: a missing one is not created.
    const std::string names = ReadFileOrEmpty(ctx.fs(), NameFilePath(folder), kNameRecordLength);
    const std::int16_t nameCount = CheckRecordCount(names.size() / kNameRecordLength);
    d.NameCount = nameCount;
    // With no records nothing is scanned and list Z is left as it was.
    if (nameCount == 0) {
        AddMessage(view, kNoNames);
        view.SetProgress(1);
        view.CheckEnded(false);
        return;
    }

    // A single record still gets a range of 1 to 2.
    view.SetProgressRange(1, nameCount == 1 ? 2 : nameCount);
    std::vector<ChartListRecord> listZ;
    std::vector<std::int32_t> repaired;
    // One buffer is reused for every price file read in the loop.
    std::string& bytes = SharedReadBuffer();
    ctx.shell.CancelRequested = false;
    std::int32_t done = 0;
    int skipped = 0;  // securities named as not checked or not repaired
    // Cancel is checked before each security; DoEvents at the end of each pass lets the host
    // process events between securities.
    for (std::int32_t i = 1; i <= nameCount; ++i) {
        if (ctx.shell.CancelRequested) break;
        view.SetProgress(i);
        const char* nameRec = names.data() + std::size_t(i - 1) * kNameRecordLength;
        // done is set before the skip checks, so it counts every security the loop reached,
        // whether or not it was checked.
        done = i;
        // Advance/decline records are passed over.
        if (RecordTypeAt(nameRec) == RecordType::AdvanceDecline) continue;

        const std::string code = Trim(CodeField(nameRec));
        const std::string file = PriceFileName(code);
        // PriceFileName gives "" for a code that cannot form a file name; a blank code is passed
        // over without a line.
        if (file.empty()) {
            // A blank record has no file; any other such code is named.
            if (!code.empty()) {
                AddMessage(view, code + " cannot be a price file name");
                ++skipped;
            }
            continue;
        }
        const std::string path = folder + file;
        view.SetStatus("CHECKING :   " + path);

        // Missing and empty files are passed over alike; a file that cannot
        // be read (not a regular file, no access) is named and left alone.
        try {
            ReadFileOrEmptyInto(ctx.fs(), path, kPriceRecordLength, bytes);
        } catch (const VbError& e) {
            AddMessage(view, SkipLine(file, "checked", e));
            ++skipped;
            continue;
        }
        // Integer division leaves out a trailing part-record.
        const auto count = static_cast<std::int32_t>(bytes.size() / kPriceRecordLength);
        if (count > 0) {
            const PriceFileFinding f = CheckPriceRecords(bytes.data(), count, days, repaired);
            // Only changed records are written back, each at its own record number, so the rest of
            // the file is untouched. A failed write is named and counted, but the finding is still
            // reported.
            if (!repaired.empty()) {
                try {
                    RecordFile out(ctx.fs(), path, kPriceRecordLength,
                                   RecordFile::Mode::ReadWrite);
                    for (std::int32_t n : repaired)
                        out.Write(n, bytes.data() + std::size_t(n - 1) * kPriceRecordLength);
                    out.Close();
                } catch (const VbError& e) {
                    AddMessage(view, SkipLine(file, "repaired", e));
                    ++skipped;
                }
            }
            if (f.kind != PriceFileFinding::Kind::None) {
                AddMessage(view, f.kind == PriceFileFinding::Kind::NoPriceData
                                     ? file + kNoPriceData
                                     : file + kStopped +
                                           std::to_string(f.noVolumeDays) + " days");
                // The list Z entry pairs the security's name record number with its code padded to
                // 6 characters, in name-file order.
                ChartListRecord e;
                e.NameRecNo = static_cast<std::int16_t>(i);
                e.Code = PadField(code, 6);
                listZ.push_back(std::move(e));
            }
        }
        ctx.host().DoEvents();
    }

    // List Z is replaced in full even after a Cancel, so it holds only the findings of this run.
    WriteChartList(ctx.fs(), ChartListPath(ctx, kScanListIndex), listZ);
    // A Cancel noticed after the last security still ends with the normal closing line.
    if (ctx.shell.CancelRequested && done < nameCount) {
        AddMessage(view, "CANCELLED - " + std::to_string(done) + " of " +
                             std::to_string(nameCount) +
                             " securities checked, the rest left untouched");
    } else {
        AddMessage(view, skipped == 0 ? std::string(kChecked)
                                      : std::string(kChecked) + " - " + std::to_string(skipped) +
                                            (skipped == 1 ? " file" : " files") +
                                            " skipped, named above");
    }
    view.SetProgress(1);
    // The view is told whether anything was listed, either a finding or a skipped file.
    view.CheckEnded(!listZ.empty() || skipped > 0);
}

RemovalResult RemoveListedSecurities(Context& ctx, IDataStatView& view) {
    // Any answer but Yes returns Declined before the name file is read.
    if (ctx.messages().MsgBox("Data files and their Name File entries will be erased for all "
                              "files in list\r\nClick YES to proceed with clearance\r\nClick NO "
                              "to exit",
                              mb::YesNo, std::string("Erase Data Files")) != mb::Yes)
        return RemovalResult::Declined;

    const std::string& folder = ctx.shell.ChtData;
    const std::string namePath = NameFilePath(folder);
    std::string names = ReadFileOrEmpty(ctx.fs(), namePath, kNameRecordLength);
    const std::int16_t nameCount = CheckRecordCount(names.size() / kNameRecordLength);
    ctx.data.NameCount = nameCount;
    if (nameCount == 0) {
        ctx.messages().MsgBox(kNoNames, mb::OKOnly, std::string("Name File"));
        return RemovalResult::NoNames;
    }
    BusyGuard busy(ctx.busy());

    // The codes of the lines that name a price file.
    std::vector<std::string> codes;
    // codes keeps the view's line order for renaming; marked is the set each name record is looked
    // up in.
    std::set<std::string> marked;
    for (int k = 0; k < view.LineCount(); ++k) {
        std::string code = ListedCode(view.Line(k));
        if (code.empty()) continue;
        marked.insert(code);
        codes.push_back(std::move(code));
    }

    // The name file without the listed securities and without any record
    // flagged 1 before; every kept record keeps every byte. The old file stays
    // as "names.bak" and the new one replaces it in one step.
    std::string kept;
    kept.reserve(names.size());
    for (std::int32_t n = 1; n <= nameCount; ++n) {
        const char* p = names.data() + std::size_t(n - 1) * kNameRecordLength;
        // The trimmed code is matched exactly, case included.
        if (rec::GetI16(p, namefield::Flag) == 1 || marked.count(Trim(CodeField(p)))) continue;
        kept.append(p, kNameRecordLength);
    }
    // The name file is rewritten before any price file is renamed.
    RewriteNameFileBytes(ctx.fs(), namePath, kept);

    // The price files are set aside as ".old", replacing an older one.
    const int lines = view.LineCount();
    // The range follows the view's line count, never below 1 to 3, and advances once per listed
    // code.
    view.SetProgressRange(1, lines < 2 ? 3 : lines);
    int k = 0;
    for (const std::string& code : codes) {
        view.SetProgress(++k);
        view.SetStatus(code);
        const std::string path = PriceFilePath(folder, code);
        // A code with no valid path or no file is skipped; a code listed twice is renamed once,
        // since the file is gone the second time.
        if (path.empty() || !ctx.fs().FileExists(path)) continue;
        // The last four characters of the path are replaced, so a path ending in "ABC.WDT" becomes
        // one ending in "ABC.old".
        ctx.fs().Rename(path, path.substr(0, path.size() - 4) + ".old");
    }

    // The lists point at name records by number: renumber them all.
    CheckSubLists(ctx);
    return RemovalResult::Done;
}

void PrintDataCheckMessages(Context& ctx, IPrinter& printer, const std::vector<std::string>& lines,
                            int copies) {
    const auto& cs = ctx.chartsettings;
    PrintProgress progress(ctx, "List", "PRINTING  -  WAIT");
    PrintDocument document(printer, FailedDocument::KeptAsPrinted);
    FontSpec font = BeginListDocument(cs, printer);
    const ListPrintArea area = ApplyListPrintMargins(cs, printer);
    // The indent is a tenth of the print width, rounded by CLng.
    const double indent = CLng(area.width * 0.1);
    // The line height is the height of "R" plus 10%, each step rounded by CLng.
    const std::int32_t lineHeight = CLng(CLng(printer.TextHeight("R")) * 1.1);
    const std::int32_t perPage = lineHeight > 0 ? area.height / lineHeight : 1;

    // Each copy restarts page numbering at 1 and begins on a new page after the first copy.
    for (int copy = 0; copy < copies; ++copy) {
        if (copy > 0) printer.NewPage();
        int page = 1;
        int count = 0;
        // The header prints two title lines and a blank, counts 4 lines and moves the print
        // position down to the fourth line height, where messages start.
        auto header = [&] {
            font.bold = true;
            printer.SetFont(font);
            printer.SetCurrentY(0);
            printer.SetCurrentX(indent);
            printer.Print("VORN Charting System      Page  " + Str(float(page)));
            printer.SetCurrentX(indent);
            printer.Print(page == 1 ? "Data Check - Messages" : "Data Check - Messages  (cont)");
            printer.Print("");
            font.bold = false;
            printer.SetFont(font);
            count = 4;
            printer.SetCurrentY(4.0 * lineHeight);
        };
        header();
        for (const std::string& line : lines) {
            PrintAt(printer, indent, printer.CurrentY(), line);
            // A new page starts as soon as the count reaches perPage, so no line runs past the
            // page.
            if (++count >= perPage) {
                printer.NewPage();
                ++page;
                header();
            }
        }
        ctx.host().DoEvents();
    }
    // Finish runs once, after all copies, completing the single print document.
    document.Finish();
}

void PrintMessagesList(Context& ctx, IPrintSetupHost& host, IPrinter& printer,
                       const std::vector<std::string>& lines) {
    auto& cs = ctx.chartsettings;
    // Any stored orientation other than 1 or 2 is reset to portrait in both the settings and the
    // printer.
    if (cs.Orient != 1 && cs.Orient != 2) {
        cs.Orient = 1;
        printer.SetOrientation(IPrinter::Orientation::Portrait);
    }
    RunPrint(ctx, "Checking Data Files", [&] {
        host.ShowPrintDialog();
        // A Cancel from the print dialog ends the job before any font choice or printing.
        if (ctx.shell.CancelRequested) return;
        // The font box is offered only when no printer font is stored, limited to sizes 5 to 12;
        // an empty result leaves the settings unchanged.
        if (cs.CFont.empty()) {
            FontChoice choice;
            choice.title = "Printer Font1";
            choice.minSize = 5;
            choice.maxSize = 12;
            if (auto f = host.ChooseFont(choice)) {
                cs.CFont = f->name;
                cs.CFontSize = CStrDouble(f->size);
                cs.CFontBold = f->bold;
                cs.CFontItalic = f->italic;
            }
        }
        // The integer part of the copies setting, never below 1.
        const int copies = static_cast<int>(std::max(1.0, Int(ctx.shell.PrintCopies)));
        PrintDataCheckMessages(ctx, printer, lines, copies);
    });
}

}  // namespace vorn
