#include "download/UpdateRun.h"

#include <algorithm>
#include <cstring>

#include "common/Context.h"
#include "datafiles/NameFile.h"
#include "datafiles/PriceFile.h"
#include "download/Bulletins.h"
#include "download/NewSecurities.h"
#include "download/SecurityDetailsImport.h"
#include "download/UnfinishedDay.h"
#include "download/UpdateList.h"
#include "download/UpdateStatus.h"
#include "platform/Errors.h"
#include "platform/Numbers.h"
#include "platform/RecordFile.h"
#include "platform/Text.h"
#include "settings/WMPaths.h"

namespace vorn {

PriceRecord DailyRecord(const DayLine& line, RecordType recType, float carried) {
    PriceRecord r;
    r.Date = PadField(line.date, 8);
    r.Open = line.open;
    r.High = line.high;
    r.Low = line.low;
    r.Close = line.close;
    r.Volume = line.volume;
    if (recType == RecordType::CloseOnly) r.Volume = 0;
    if (recType == RecordType::AdvanceDecline) {
        r.Open = 0;
        r.Close = AdvanceDeclineClose(carried, r);
    }
    return r;
}

namespace {

double DateAt(const char* rec) {
    return Val(std::string_view(rec + pricefield::Date, pricefield::DateWidth));
}

}  // namespace

LineMerge MergePriceLine(const FileSystem& fs, const std::string& path, const DayLine& line,
                         RecordType recType, MergeMode mode, std::int32_t eighth) {
    RequireFilePath(path);
    const double day = Val(line.date);
    char buf[kPriceRecordLength];
    {
        RecordFile file(fs, path, kPriceRecordLength, RecordFile::Mode::ReadWriteCreate);
        const std::int32_t count = file.OpenedCount();
        char last[kPriceRecordLength];
        if (count > 0) file.Read(count, last);
        if (count == 0 || day > DateAt(last)) {
            // A later day: appended after the last record, which alone is read.
            CheckRecordCount(std::int64_t{count} + 1);
            const float carried = count > 0 ? rec::GetF32(last, pricefield::Close) : 0.0f;
            EncodePriceRecord(DailyRecord(line, recType, carried), buf);
            if (eighth != 0 && count >= 1) {
                rec::PutI32(last, pricefield::Volume, eighth);
                file.Write(count, last);
            }
            file.Write(count + 1, buf);
            file.Close();
            return LineMerge::Appended;
        }
    }
    std::string bytes = ReadFileOrEmpty(fs, path, kPriceRecordLength);
    const std::int32_t count = static_cast<std::int32_t>(bytes.size() / kPriceRecordLength);
    bytes.resize(std::size_t(count) * kPriceRecordLength);
    auto at = [&](std::int32_t n) {
        return bytes.data() + std::size_t(n - 1) * kPriceRecordLength;
    };
    std::int32_t pos = 1;
    bool replace = false;
    for (std::int32_t n = count; n >= 1; --n) {
        const double d = DateAt(at(n));
        if (d == day) {
            if (mode != MergeMode::Replace) return LineMerge::PassedOver;
            pos = n;
            replace = true;
            break;
        }
        if (d < day) {
            pos = n + 1;
            break;
        }
    }
    const float carried = pos > 1 ? rec::GetF32(at(pos - 1), pricefield::Close) : 0.0f;
    EncodePriceRecord(DailyRecord(line, recType, carried), buf);
    if (replace) {
        std::memcpy(at(pos), buf, kPriceRecordLength);
    } else {
        CheckRecordCount(std::int64_t{count} + 1);
        bytes.insert(std::size_t(pos - 1) * kPriceRecordLength, buf, kPriceRecordLength);
    }
    if (eighth != 0 && pos > 1) rec::PutI32(at(pos - 1), pricefield::Volume, eighth);
    if (recType == RecordType::AdvanceDecline) {
        // The running totals of an advance/decline series from the written day on.
        const std::int32_t total = static_cast<std::int32_t>(bytes.size() / kPriceRecordLength);
        float run = carried;
        PriceRecord r;
        for (std::int32_t n = pos; n <= total; ++n) {
            r.High = rec::GetF32(at(n), pricefield::High);
            r.Low = rec::GetF32(at(n), pricefield::Low);
            run = AdvanceDeclineClose(run, r);
            rec::PutF32(at(n), pricefield::Close, run);
        }
    }
    fs.WriteAllAtomic(path, bytes);
    return replace ? LineMerge::Replaced : LineMerge::Inserted;
}

namespace {

// A package file of the whole-market service.
struct Package {
    const char* market;
    const char* extension;
    int wmLine;  // index of its folder's line in "WMPaths.lst"
    char letter;
    RecordType newType;
    bool byFourthCharacter;  // new codes' category by their fourth character
    bool noTrade;            // the no-trade pass follows an appended day
    bool options;
};
constexpr Package kPackages[] = {
    {"ASX ", ".das", 6, 'A', RecordType::Share, true, false, false},
    {"INDICES ", ".dix", 1, 'X', RecordType::Index, false, false, false},
    {"OVERSEAS ", ".dov", 3, 'V', RecordType::Share, false, false, false},
    {"EQUITIES ", ".dsu", 0, 'S', RecordType::Share, true, true, false},
    {"FUTURES ", ".dsf", 2, 'F', RecordType::Share, false, true, false},
    {"OPTIONS ", ".dop", 4, 'P', RecordType::Share, false, true, true},
};

// One file to merge and where.
struct FileJob {
    DayFileTarget target;
    char letter = ' ';
    RecordType newType = RecordType::Share;
    bool byFourthCharacter = false;
    bool noTrade = false;
};

// What one run carries from file to file.
struct RunState {
    int thisYear = 0;
    std::string date;  // the day file's date, "d/m/yy"
    bool listOnly = false;  // only the update list's codes
    std::unordered_set<std::string> listCodes;
    bool noWarrants = false;
    std::string lastLineDate;
    UpdateTally* tally = nullptr;
    // What could not be written (a file, or a file with what was not done to
    // it): the day then stays to be updated again.
    std::vector<std::string> failed;
};

struct FileOutcome {
    bool ended = false;  // the file was missing: the run ends
    MergeMode mode = MergeMode::Append;
};

bool IsWarrantCode(const std::string& code) {
    return code.size() == 6 && std::strchr("WIEX", code[3]) != nullptr;
}

bool EndsInD(const std::string& file) {
    return !file.empty() && (file.back() == 'D' || file.back() == 'd');
}

// Runs a change of the day's mark (or of the older file it keeps); false,
// the file named, when it fails.
template <class Change>
bool MarkChange(RunState& run, Change&& change) {
    try {
        change();
        return true;
    } catch (const FileError& e) {
        run.failed.push_back(e.path());
        return false;
    }
}

// Adds a file's mode to the day's mark; false (the file named) when it
// cannot be written.
bool RecordMode(const FileSystem& fs, UnfinishedDay& mark, const std::string& file, MergeMode mode,
                RunState& run) {
    return MarkChange(run, [&] { mark.Record(fs, file, mode); });
}

// Merges one day file into its folder, the no-trade days included. The mode
// the file takes is added to the day's mark before its first change; a file
// the mark holds already takes its mode again without asking.
FileOutcome UpdateOneFile(Context& ctx, IUpdateStatus& status, const FileJob& job, RunState& run,
                          UnfinishedDay& mark) {
    FileOutcome out;
    const DayFileTarget& t = job.target;
    const FileSystem& fs = ctx.fs();
    const DataService service = t.service;
    status.Show(StatusLine::Folder, t.folder);
    const std::string namePath = NameFilePath(t.folder);
    // The name file is there for the records of new securities. Once a write
    // of it failed, later new securities wait for the next update, so that
    // their records keep the order of the file.
    bool namesWritable = true;
    if (fs.FolderExists(t.folder) && !fs.FileExists(namePath)) {
        try {
            fs.WriteAllAtomic(namePath, "");
        } catch (const VbError&) {
            run.failed.push_back(namePath);
            namesWritable = false;
        }
    }
    status.Show(StatusLine::File, " Updating  " + Right(t.file, 11));
    if (!fs.FileExists(t.file)) {
        ctx.messages().MsgBox("File does not exist", mb::OKOnly, "Update");
        out.ended = true;
        return out;
    }
    const std::optional<MergeMode> resume = mark.ModeOf(t.file);
    if (resume == MergeMode::Abandoned) {
        // Left by Cancel when the day was begun: left again.
        out.mode = MergeMode::Abandoned;
        return out;
    }
    PriceFileNames priceFiles = ListPriceFiles(fs, t.folder);
    const DayFileCheck check = CheckDownloadedFile(fs, ctx.messages(), status, t, priceFiles, resume);
    out.mode = check.mode;
    if (check.mode == MergeMode::Abandoned) {
        if (check.cancelled && service == DataService::WholeMarket) RecordMode(fs, mark, t.file, check.mode, run);
        return out;
    }
    if (!resume && !RecordMode(fs, mark, t.file, check.mode, run)) return out;

    const int lineCount = static_cast<int>(check.lines.size());
    status.SetProgressRange(1, lineCount <= 1 ? 2 : lineCount);
    status.Show(StatusLine::Step, " Data OK - updating");

    std::string names = ReadFileOrEmpty(fs, namePath, kNameRecordLength);
    names.resize(names.size() / kNameRecordLength * kNameRecordLength);
    NameCodeMap codes(names);
    std::unordered_set<std::string> traded;
    const std::int32_t divisor = service == DataService::Internet ? ctx.shell.VolumeDivisor : 1;

    for (int i = 0; i < lineCount; ++i) {
        status.SetProgress(i + 1);
        DayLine line = check.lines[i];
        std::int32_t eighth = t.options ? 0 : line.eighth;
        if (divisor != 1 && divisor != 0) {
            line.volume /= divisor;
            eighth /= divisor;
        }
        status.Show(StatusLine::File, " Updating  " + line.code);
        const std::string cut = Left(line.code, 6);
        if (Trim(cut).empty()) continue;
        const std::string listed = UCase(Trim(cut));
        const std::string code = Trim(SubstituteReservedCode(cut));
        run.lastLineDate = line.date;
        // A code of the file counts as traded whether it is merged or not.
        traded.insert(UCase(code));
        if (service != DataService::OwnMainFiles) {
            if (run.listOnly && !run.listCodes.count(listed)) continue;
            if (!run.listOnly && run.noWarrants && IsWarrantCode(code)) continue;
        }
        const std::string path = PriceFilePath(t.folder, code);
        if (path.empty()) {
            ++run.tally->unusableCodes;
            continue;
        }
        // Price files are found regardless of case, and so is their record.
        std::int32_t recNo = codes.FirstRecordOf(code);
        if (recNo == 0) recNo = codes.FirstRecordOf(UCase(code));
        RecordType recType =
            recNo ? RecordTypeAt(names.data() + std::size_t(recNo - 1) * kNameRecordLength)
                  : RecordType::Share;
        if (!priceFiles.count(UCase(code + ".WDT"))) {
            status.Show(StatusLine::Step, " Created record for " + code);
            if (recNo == 0) {
                // A new security: its name record follows the last.
                if (!namesWritable) {
                    run.failed.push_back(namePath);
                    continue;
                }
                try {
                    const NameRecord r = NewSecurityRecord(
                        code, job.newType, NewSecurityCategory(code, job.byFourthCharacter),
                        job.letter,
                        t.options ? OptionDetails(line.date, line.eighth, line.optType) : "");
                    char buf[kNameRecordLength];
                    EncodeNameRecord(r, buf);
                    const std::int32_t n =
                        CheckRecordCount(std::int64_t(names.size() / kNameRecordLength) + 1);
                    WriteRecordBytes(fs, namePath, kNameRecordLength, n, buf);
                    names.append(buf, kNameRecordLength);
                    codes.Add(code, n);
                } catch (const VbError&) {
                    run.failed.push_back(namePath);
                    namesWritable = false;
                    continue;
                }
                recType = job.newType;
            }
            priceFiles.insert(UCase(code + ".WDT"));
        }
        try {
            const bool closes =
                recType == RecordType::CloseAndVolume || recType == RecordType::CloseOnly;
            const std::int32_t correction = closes ? 0 : eighth;
            if (MergePriceLine(fs, path, line, recType, check.mode, correction) ==
                LineMerge::PassedOver)
                ++run.tally->storedDays;
        } catch (const VbError&) {
            run.failed.push_back(path);
        }
    }

    // The no-trade days come before the day is marked done, so that a day
    // finished later gets them too.
    const bool noTrade = check.mode == MergeMode::Append &&
                         (service == DataService::WholeMarket
                              ? job.noTrade
                              : service != DataService::OwnMainFiles && EndsInD(t.file));
    if (noTrade) {
        NoTradeCounts n = AddNoTradeRecords(fs, status, t.folder, t.options, run.lastLineDate,
                                            run.date, traded, run.thisYear);
        run.tally->unusableCodes += n.unusable;
        run.failed.insert(run.failed.end(), n.failed.begin(), n.failed.end());
    }
    return out;
}

// Marks the day done, in one step with the end of its mark: the
// whole-market day file is removed; another day file ending in "D" gets "X"
// appended to its name, over the mark (an older file of that name, set aside
// by the mark, goes first); any other loses its mark only, an older file it
// stood over back in its place.
void MarkDayDone(const FileSystem& fs, DataService service, const std::string& listed,
                 const UnfinishedDay& mark, RunState& run) {
    if (service == DataService::WholeMarket) {
        try {
            if (fs.FileExists(listed)) fs.Remove(listed);
        } catch (const VbError&) {
            run.failed.push_back(listed + " (not removed)");
        }
    } else if (EndsInD(listed)) {
        if (!MarkChange(run, [&] { mark.DropKept(fs); })) return;
        try {
            fs.Rename(listed, listed + "X");
        } catch (const VbError&) {
            run.failed.push_back(listed + " (not renamed " + WinFileNameOf(listed) + "X)");
        }
    } else {
        MarkChange(run, [&] { mark.Withdraw(fs); });
    }
}

void ReportUnfinished(IMessages& messages, const std::string& listed,
                      std::vector<std::string> failed) {
    std::sort(failed.begin(), failed.end());
    failed.erase(std::unique(failed.begin(), failed.end()), failed.end());
    std::string text = "These files could not be written; the other files were updated:";
    for (const auto& f : failed) text += "\n" + f;
    text += "\n\n" + WinFileNameOf(listed) +
            " is not finished: it stays in the list and can be updated again.";
    messages.MsgBox(text, mb::OKOnly + mb::Exclamation, "Update");
}

// The listed file's name without its folder and extension ("15SEP98").
std::string DayStemOf(const std::string& file) {
    const std::string name = WinFileNameOf(file);
    return name.substr(0, name.find('.'));
}

std::string FinalText(const std::string& file, const UpdateTally& tally) {
    std::string text = " Data files updated with " + file;
    if (tally.storedDays > 0)
        text += "; " + std::to_string(tally.storedDays) + " days already stored passed over";
    if (tally.unusableCodes > 0)
        text += "; " + std::to_string(tally.unusableCodes) +
                " codes that cannot name a file passed over";
    return text;
}

}  // namespace

UpdateRunResult UpdateWholeMarket(Context& ctx, IUpdateStatus& status,
                                  const UpdateRequest& request, UpdateTally& tally, int thisYear) {
    UpdateRunResult result;
    auto& s = ctx.shell;
    auto& d = ctx.download;
    const FileSystem& fs = ctx.fs();
    const DataService service = s.Service();
    status.Show(StatusLine::Step, "");

    RunState run;
    run.thisYear = thisYear;
    run.date = request.date;
    run.tally = &tally;
    run.noWarrants = s.UpdateAll && s.NoWarrants;
    if (MayKeepToUpdateList(service) && !s.UpdateAll) {
        run.listOnly = true;
        run.listCodes = UpdateListCodes(ReadUpdateList(fs, UpdateListPath(s.System)));
        if (run.listCodes.empty()) {
            ctx.messages().MsgBox(
                "Only the securities of the update list are to be updated, and the update list "
                "holds none. Add codes to the list or choose \"Update ALL STOCKS\" in the "
                "update list.",
                mb::OKOnly + mb::Exclamation, "Update");
            result.ended = true;
            return result;
        }
    }

    const std::string& listed = request.file;
    // The file merged last: a package file of the whole-market day.
    std::string merged = listed;
    MergeMode last = MergeMode::Append;
    WMPathsList wm;
    UnfinishedDay mark;
    if (service == DataService::WholeMarket) {
        wm = ReadWMPaths(ctx);
        for (int line : {0, 1, 2, 3, 4, 6}) {
            if (wm.lines[line].empty()) {
                ctx.messages().MsgBox(
                    "Separate destination directories for Whole Market data have not been "
                    "defined. Select Paths option and define ALL data directories.",
                    mb::OKOnly, "W/M Paths");
                result.ended = true;
                return result;
            }
        }
        mark = UnfinishedDay::Read(fs, listed);
        const std::string stem = WinFolderOf(listed) + DayStemOf(listed);
        for (const Package& p : kPackages) {
            const std::string file = stem + p.extension;
            if (!fs.FileExists(file)) continue;
            merged = file;
            if (mark.PricesDone()) {
                // Merged by an update that then failed in the bulletins.
                last = mark.ModeOf(file).value_or(MergeMode::Append);
                continue;
            }
            FileJob job;
            job.target = {file, wm.lines[p.wmLine], p.market, p.options, service};
            job.letter = p.letter;
            job.newType = p.newType;
            job.byFourthCharacter = p.byFourthCharacter;
            job.noTrade = p.noTrade;
            status.Show(StatusLine::Stage, std::string("Updating ") + p.market);
            const FileOutcome o = UpdateOneFile(ctx, status, job, run, mark);
            if (o.ended) {
                result.ended = true;
                return result;
            }
            last = o.mode;
        }
        if (const auto row = wm.CurrentRow()) s.ChtData = wm.Folder(*row);
        if (run.failed.empty()) status.Show(StatusLine::Stage, "Updated");
    } else {
        mark = UnfinishedDay::AtMergedName(fs, listed);
        status.Show(StatusLine::Stage, "Updating ");
        if (mark.PricesDone()) {
            // Merged by an update that then failed in the bulletins.
            last = mark.ModeOf(listed).value_or(MergeMode::Append);
        } else {
            FileJob job;
            job.target = {listed, s.ChtData, "", false, service};
            const FileOutcome o = UpdateOneFile(ctx, status, job, run, mark);
            if (o.ended) {
                result.ended = true;
                return result;
            }
            last = o.mode;
        }
    }
    status.Show(StatusLine::Step, "");

    // The bulletins and the security details of the own service's day, before
    // the day is marked done; a day not finished gets them when it is. A day
    // whose bulletins fail stays unfinished for them alone: its mark says
    // that its prices are done.
    // An abandoned day file keeps its name (the whole-market day file goes).
    const bool abandoned = service != DataService::WholeMarket && last == MergeMode::Abandoned;
    if (IsOwnService(service) && run.failed.empty()) {
        const std::string folder = service == DataService::OwnMainFiles ? s.ChtData : wm.lines[0];
        if (!abandoned) mark.SetPricesDone();
        const BulletinStep b =
            UpdateAdjustmentsList(ctx, status, folder, Right(DayStemOf(listed), 7), mark);
        tally.unusableCodes += b.unusable;
        if (!b.failed.empty())
            run.failed.push_back(b.failed);
        else
            ImportSecurityDetails(ctx, status);
    }
    if (run.failed.empty() && !abandoned) {
        MarkDayDone(fs, service, listed, mark, run);
    } else if (run.failed.empty() && mark.empty()) {
        // An abandoned day is not marked done: a mark its bulletins alone
        // made goes now that they are taken, and the older day file it stood
        // over is back in its place.
        MarkChange(run, [&] { mark.Withdraw(fs); });
    }
    result.unfinished = !run.failed.empty();
    if (result.unfinished) ReportUnfinished(ctx.messages(), listed, run.failed);

    result.lastMode = last;
    result.finished = !request.moreFilesFollow || result.unfinished;
    status.SetProgressRange(1, 2);
    status.Show(StatusLine::Chosen, "");
    status.Show(StatusLine::File, "");
    if (result.finished) {
        status.ShowProgress(false);
        result.removeEntry = last != MergeMode::Abandoned && !result.unfinished;
        std::string text = result.unfinished
                               ? " " + WinFileNameOf(listed) + " not finished: update it again"
                           : abandoned ? ""
                                       : FinalText(merged, tally);
        // The details import says which details are in place, once.
        const std::string details =
            d.DetailsImportProblem.empty() ? d.DetailsImported : d.DetailsImportProblem;
        if (!details.empty()) text += (text.empty() ? " " : "; ") + details;
        d.DetailsImportProblem.clear();
        d.DetailsImported.clear();
        status.Show(StatusLine::Step, text);
        status.Show(StatusLine::Stage, result.unfinished ? "NOT FINISHED" : "FINISHED");
    }
    return result;
}

}  // namespace vorn
