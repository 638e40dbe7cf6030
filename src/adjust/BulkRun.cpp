#include "adjust/BulkRun.h"

#include <exception>
#include <map>
#include <optional>
#include <set>
#include <utility>

#include "adjust/AdjListGrid.h"
#include "adjust/AdjustFiles.h"
#include "adjust/BulkEvents.h"
#include "adjust/PriceAdjust.h"
#include "common/Context.h"
#include "common/Utilities.h"
#include "datafiles/ChartLists.h"
#include "datafiles/MainFile.h"
#include "datafiles/NameFile.h"
#include "datafiles/PriceFile.h"
#include "datafiles/RecordIO.h"
#include "platform/Errors.h"
#include "platform/Numbers.h"
#include "platform/RecordFile.h"
#include "platform/Text.h"
#include "settings/WMPaths.h"

namespace vorn {

namespace {

constexpr std::size_t kMaxCode = 6;
constexpr std::int16_t kRemoveFlag = 9;

// What became of a row. A row that meets a file error leaves through a
// FileError instead and stays unfinished.
struct RowOutcome {
    enum Kind { Applied, Skipped, Waiting } kind = Applied;
    std::string reason;  // Skipped: field 10 (never a comma)
};
RowOutcome Applied() {
    return {};
}
RowOutcome Skip(std::string reason) {
    return {RowOutcome::Skipped, std::move(reason)};
}

std::int16_t FlagOf(const char* rec) {
    return rec::GetI16(rec, namefield::Flag);
}

// The name file of one folder, read once: its bytes, the code -> first record
// map, and whether it is to be rebuilt at the end.
struct FolderNames {
    std::string folder;
    std::string path;
    std::string bytes;
    NameCodeMap codes;
    bool rebuild = false;
    bool marked = false;  // its rebuild marker is on the disk

    std::int32_t Count() const { return static_cast<std::int32_t>(bytes.size() / kNameRecordLength); }
    char* Record(std::int32_t n) { return bytes.data() + std::size_t(n - 1) * kNameRecordLength; }
};

std::string MarkerPath(const std::string& folder) {
    return folder + kRebuildMarker;
}

class Run {
public:
    Run(Context& ctx, const std::function<void(const std::string&)>& status)
        : ctx_(ctx),
          fs_(ctx.fs()),
          notes_{ctx.fs(), ctx.shell.ChtMiscFolder,
                 static_cast<std::int32_t>(ctx.shell.ChartColours[ColourRole::ChartTitle])},
          status_(status) {
        scale_.dataService = ctx.shell.DataService;
        if (scale_.dataService == 3) {
            GetDLVolFactors(ctx, scale_.equitiesVolFactor, scale_.indicesVolFactor);
            paths_ = ReadWMPaths(ctx);
        }
    }

    // The working folder of a row ("" when the market has none set).
    std::string FolderOf(const MaintenanceItem& row) const {
        if (scale_.dataService != 3) return Trim(ctx_.shell.ChtData);
        const std::string tag = UCase(Trim(row.Field(kFieldFile)));
        int line = 1;
        if (tag == "IDX") line = 2;
        else if (tag == "SFE") line = 3;
        else if (tag == "OVS") line = 4;
        else if (tag == "OPT") line = 5;
        return Trim(paths_.lines[static_cast<std::size_t>(line - 1)]);
    }

    // The securities a row works on, each as its folder and code: an NC row
    // works on its old and its new code.
    using Security = std::pair<std::string, std::string>;  // folder and code, upper case
    std::vector<Security> SecuritiesOf(const MaintenanceItem& row) const {
        const std::string folder = UCase(FolderOf(row));
        std::vector<Security> out;
        const std::string code = UCase(Trim(row.Field(kFieldCode)));
        if (!code.empty()) out.emplace_back(folder, code);
        const std::string next = UCase(Trim(row.Field(kFieldTerm7)));
        if (row.Act() == "NC" && !next.empty()) out.emplace_back(folder, next);
        return out;
    }

    // Folders an earlier run left owing a rebuild join this run's; false
    // when there are none.
    bool TakeOwedRebuilds() {
        bool owed = false;
        std::vector<std::string> folders;
        if (scale_.dataService != 3) folders.push_back(Trim(ctx_.shell.ChtData));
        else
            for (int line = 0; line < 5; ++line) folders.push_back(Trim(paths_.lines[std::size_t(line)]));
        for (const std::string& folder : folders) {
            if (folder.empty() || !fs_.FileExists(MarkerPath(folder))) continue;
            folder_ = folder;
            FolderNames& f = Names();
            f.rebuild = f.marked = owed = true;
        }
        return owed;
    }

    // `resume`: the row was left unfinished by an earlier run. `start` runs
    // once before the first change of a row that makes several.
    RowOutcome Apply(const MaintenanceItem& row, bool resume, std::function<void()> start) {
        resume_ = resume;
        begun_ = resume;
        folderChanged_ = namesWritten_ = false;
        start_ = std::move(start);
        folder_ = FolderOf(row);
        if (folder_.empty()) return Skip("no folder set for this market");
        const std::string act = row.Act();
        if (act == "NI" || act == "NL") return OnTheDisk(NameEvent(row));
        if (act == "NC" || act == "DC") {
            // The name file of a folder with code changes or removals is
            // rebuilt; the marker says so until it is, whatever the row does.
            if (!probing_) OweRebuild(Names());
            return OnTheDisk(act == "NC" ? CodeChange(row) : Removal(row));
        }
        if (act == "BI" || act == "SP" || act == "DI") return PriceEvent(row, act);
        if (act == "PC") return PriceCorrections(row);
        return Applied();  // "EN" and any other code: nothing to do
    }

    // True when the row, taken now, would make several changes: it is then
    // to be recorded as started first. Reads only (only the rows that make
    // several changes are probed; they change nothing before they start).
    bool WouldStart(const MaintenanceItem& row) {
        const std::string act = row.Act();
        if (act != "BI" && act != "SP" && act != "DI" && act != "NC") return false;
        probing_ = true;
        bool starts = false;
        try {
            Apply(row, false, {});
        } catch (const Probe& p) {
            starts = p.starts;
        } catch (const VbError&) {
            starts = false;  // unreadable: taking the row meets the failure and names it
        }
        probing_ = false;
        return starts;
    }

    // True when the row last applied had begun its work of several changes
    // (or was met again unfinished): a file error leaves it to be finished.
    // Before that it has changed nothing a fresh start would not redo.
    bool Begun() const { return begun_; }

    std::map<std::string, FolderNames>& folders() { return folders_; }

private:
    // How a probe (WouldStart) ends at the first change.
    struct Probe {
        bool starts;
    };

    void Status(const std::string& s) {
        if (!probing_) status_(s);
    }

    void Started() {
        if (probing_) throw Probe{true};
        begun_ = true;
        if (resume_ || !start_) return;
        auto start = std::move(start_);
        start_ = nullptr;
        start();
    }

    FolderNames& Names() {
        auto [it, added] = folders_.try_emplace(UCase(folder_));
        FolderNames& f = it->second;
        if (added) {
            f.folder = folder_;
            f.path = NameFilePath(folder_);
            f.bytes = ReadFileOrEmpty(fs_, f.path, kNameRecordLength);
            f.bytes.resize(std::size_t(f.Count()) * kNameRecordLength);
            f.codes = NameCodeMap(f.bytes);
        }
        return f;
    }

    void OweRebuild(FolderNames& f) {
        f.rebuild = true;
        if (f.marked) return;
        const std::string marker = MarkerPath(f.folder);
        if (!fs_.FileExists(marker))
            ChangingFile(marker, "written", [&] {
                fs_.WriteAllAtomic(marker, "The name file of this folder is rebuilt by the next "
                                           "MAKE ADJUSTMENTS.\r\n");
            });
        f.marked = true;
    }

    void WriteName(FolderNames& f, std::int32_t n) {
        ChangingFile(f.path, "written",
                     [&] { WriteRecordBytes(fs_, f.path, kNameRecordLength, n, f.Record(n)); });
        namesWritten_ = true;
    }
    void SetFlag(FolderNames& f, std::int32_t n, std::int16_t flag) {
        rec::PutI16(f.Record(n), namefield::Flag, flag);
        WriteName(f, n);
    }
    void SetCode(FolderNames& f, std::int32_t n, const std::string& code) {
        rec::PutText(f.Record(n), kNameCodeOffset, kNameCodeWidth, code);
        WriteName(f, n);
        f.codes = NameCodeMap(f.bytes);  // the old code may stand further down
    }

    void Rename(const std::string& from, const std::string& to) {
        ChangingFile(from, "renamed to " + to, [&] { fs_.Rename(from, to); });
        folderChanged_ = true;
    }

    // The row's renames and name-file writes (and, for a row met again, what
    // the run cut short made) reach the disk before the list records the row
    // done: the list's own rewrite is not ordered after them otherwise.
    void OnTheDisk() {
        if (namesWritten_ || resume_) {
            const FolderNames& f = Names();
            if (fs_.FileExists(f.path))
                ChangingFile(f.path, "written", [&] { fs_.Flush(f.path); });
        }
        if (folderChanged_ || resume_) ChangingFile(folder_, "flushed to the disk", [&] { fs_.Flush(folder_); });
        folderChanged_ = namesWritten_ = false;
    }
    // The row's outcome, once its changes are on the disk (a probe has none).
    RowOutcome OnTheDisk(RowOutcome outcome) {
        if (!probing_) OnTheDisk();
        return outcome;
    }

    // A code that can name a price file of the folder: "" otherwise.
    std::string PricePath(const std::string& code) const {
        if (code.empty() || code.size() > kMaxCode) return {};
        return PriceFilePath(folder_, code);
    }

    // A row's code, in capitals, and its price file, or why the row is skipped.
    struct RowFile {
        std::string code, path;
        std::optional<RowOutcome> skip;
    };
    RowFile FileOfRow(const MaintenanceItem& row) const {
        RowFile r{UCase(Trim(row.Field(kFieldCode))), {}, {}};
        if (r.code.empty())
            r.skip = Skip("no code");
        else if ((r.path = PricePath(r.code)).empty())
            r.skip = Skip("code not usable as a file name");
        return r;
    }

    // The names a price file of the code is set aside under: the code with
    // ".OLD", or ".OLD1", ".OLD2" ... when earlier ones are kept. `next` is
    // the first free one, `last` the one before it ("" when none is taken).
    struct SetAside {
        std::string last, next;
    };
    SetAside OldNames(const std::string& code) const {
        return NumberedNames(folder_ + SubstituteReservedCode(code) + ".OLD", 0);
    }
    // `base` followed by `first`, `first` + 1 ... (0 standing for no number).
    SetAside NumberedNames(const std::string& base, int first) const {
        auto name = [&](int k) { return k == 0 ? base : base + std::to_string(k); };
        SetAside names{{}, name(first)};
        for (int k = first + 1; fs_.FileExists(names.next); ++k)
            names.last = std::exchange(names.next, name(k));
        return names;
    }
    std::string OldName(const std::string& code) const { return OldNames(code).next; }

    RowOutcome NameEvent(const MaintenanceItem& row) {
        const auto [code, path, skip] = FileOfRow(row);
        if (skip) return *skip;
        const std::string name = UCase(Trim(row.Field(kFieldName)));
        if (name.empty()) return Skip("no name");
        const std::string cls = Trim(row.Field(kFieldTerm7));
        FolderNames& f = Names();
        const std::string message = "Adding " + code + " " + name + " to Name File";
        if (const std::int32_t n = f.codes.FirstRecordOf(code)) {
            char* rec = f.Record(n);
            rec::PutText(rec, namefield::Name, namefield::NameWidth, name);
            rec::PutText(rec, namefield::IndClass, namefield::IndClassWidth, cls);
            WriteName(f, n);
            Status(message);
            return Applied();
        }
        if (!fs_.FileExists(path)) return {RowOutcome::Waiting, {}};
        // A new entry starts from a blank record, not from the last one read.
        NameRecord r;
        r.Code = PadField(code, kNameCodeWidth);
        r.Name = PadField(name, namefield::NameWidth);
        r.IndClass = PadField(cls, namefield::IndClassWidth);
        const std::int32_t n = CheckRecordCount(std::int64_t{f.Count()} + 1);
        std::string rec(kNameRecordLength, ' ');
        EncodeNameRecord(r, rec.data());
        // A name file made by this write is a new entry of the folder.
        if (!fs_.FileExists(f.path)) folderChanged_ = true;
        ChangingFile(f.path, "written",
                     [&] { WriteRecordBytes(fs_, f.path, kNameRecordLength, n, rec.data()); });
        namesWritten_ = true;
        f.bytes += rec;
        f.codes.Add(code, n);
        Status(message);
        return Applied();
    }

    // NC. The steps, each of which a repeat of an unfinished row recognises
    // as done: the old entry first (flagged for removal when the new code has
    // an entry, else given the new code), then the files. With a file for the
    // new code the merged history is written beside it ("<new>.MRG"), the
    // new code's file is copied aside, the old file is set aside, and the
    // merged file takes the new code's name in one rename, so that the new
    // code's file holds its old or its merged history at every moment.
    // Without one the old file is renamed.
    //
    // A merge file is the row's own only when the row made it: one left by
    // an earlier change into the code, abandoned, is set aside before the
    // row begins. Met again, the merged file takes the new code's name only
    // while that file is still the one it was made from: a day an update
    // added to it since is merged again with the rest.
    RowOutcome CodeChange(const MaintenanceItem& row) {
        const std::string from = UCase(Trim(row.Field(kFieldCode)));
        const std::string to = UCase(Trim(row.Field(kFieldTerm7)));
        if (from.empty() || to.empty()) return Skip("no code");
        const std::string fromPath = PricePath(from), toPath = PricePath(to);
        if (fromPath.empty() || toPath.empty()) return Skip("code not usable as a file name");
        // Equal codes would flag the security's own entry and drop it.
        if (from == to || UCase(fromPath) == UCase(toPath)) return Skip("old and new code the same");
        const auto date = ItemDate(row.Field(kFieldName));
        if (!date) return Skip("date not DDMMMYY");

        FolderNames& f = Names();
        const std::string message = "Name Change :" + from + "to  " + to;
        const std::int32_t toRec = f.codes.FirstRecordOf(to);
        const std::int32_t fromRec = f.codes.FirstRecordOf(from);
        const std::string merging = folder_ + SubstituteReservedCode(to) + ".MRG";
        const bool fromThere = fs_.FileExists(fromPath);
        if (!resume_) {
            if (fromRec == 0) {  // applied before, or never listed: nothing to move
                Status(message);
                return Applied();
            }
            if (!fromThere) return Skip("no price file");
        }
        if (fromThere && fs_.FileLength(fromPath) < kPriceRecordLength) {
            // No history to move: the entry goes, silently.
            if (probing_) throw Probe{false};
            if (fromRec != 0) SetFlag(f, fromRec, kRemoveFlag);
            return Applied();
        }
        if (!resume_ && fs_.FileExists(merging)) {
            // Not this row's: set aside, on the disk, before the list says
            // the row has begun (so the row records its own start).
            if (probing_) throw Probe{false};
            Rename(merging, NumberedNames(merging, 1).next);
            OnTheDisk();
        }
        Started();
        // The entry: done when it has left the old code or is flagged.
        if (fromRec != 0 && !(resume_ && FlagOf(f.Record(fromRec)) == kRemoveFlag)) {
            if (toRec != 0) {
                rec::PutI16(f.Record(fromRec), namefield::Flag, kRemoveFlag);
                if (fromThere && !fs_.FileExists(toPath)) SetCode(f, fromRec, to);
                else WriteName(f, fromRec);
            } else {
                SetCode(f, fromRec, to);  // so that the moved history is reached
            }
        }
        const double cut = Val(*date);
        auto read = [&](const std::string& path) { return ReadFileOrEmpty(fs_, path, kPriceRecordLength); };
        const SetAside kept = OldNames(to);
        // Met again with the merged file there: how far the row got. The
        // copy of the new code's file is the row's when the merged file is
        // the merge of it (with the old file, or with the old file's
        // set-aside copy once that is made).
        std::string source = fromThere ? fromPath : std::string();
        bool copied = false, setAside = false;
        std::optional<std::string> made;
        if (resume_ && fs_.FileExists(merging)) {
            made = fs_.ReadAll(merging);
            auto madeFrom = [&](const std::string& old) {
                return !old.empty() && !kept.last.empty() &&
                       *made == MergeAtDate(read(old), read(kept.last), cut);
            };
            const std::string fromKept = OldNames(from).last;
            if (fromThere && madeFrom(fromPath)) {
                copied = true;
            } else if (madeFrom(fromKept)) {
                // An old code's file there now is one an update made since.
                copied = setAside = true;
                source = fromKept;
            }
        }
        if (!source.empty() && fs_.FileExists(toPath)) {
            // From the files as they are now: an update may have added to
            // the new code's file since the merged file was made.
            const std::string bytes = MergeAtDate(read(source), read(toPath), cut);
            if (made != bytes) ChangingFile(merging, "written", [&] { fs_.WriteAllAtomic(merging, bytes); });
            if (!copied) ChangingFile(kept.next, "written", [&] { fs_.Copy(toPath, kept.next); });
            if (!setAside) Rename(fromPath, OldName(from));
            Rename(merging, toPath);
        } else if (fromThere) {
            Rename(fromPath, toPath);
        }
        Status(message);
        return Applied();
    }

    // Old records before the date, the new code's from the date on.
    static std::string MergeAtDate(const std::string& fromBytes, const std::string& toBytes,
                                   double cut) {
        std::string merged;
        for (std::size_t i = 0; i + kPriceRecordLength <= fromBytes.size(); i += kPriceRecordLength) {
            if (!(Val(std::string_view(fromBytes).substr(i, 8)) < cut)) break;
            merged.append(fromBytes, i, kPriceRecordLength);
        }
        for (std::size_t i = 0; i + kPriceRecordLength <= toBytes.size(); i += kPriceRecordLength)
            if (!(Val(std::string_view(toBytes).substr(i, 8)) < cut))
                merged.append(toBytes, i, kPriceRecordLength);
        CheckRecordCount(static_cast<std::int64_t>(merged.size() / kPriceRecordLength));
        return merged;
    }

    RowOutcome Removal(const MaintenanceItem& row) {
        const auto [code, path, skip] = FileOfRow(row);
        if (skip) return *skip;
        if (fs_.FileExists(path)) Rename(path, OldName(code));
        FolderNames& f = Names();
        if (const std::int32_t n = f.codes.FirstRecordOf(code)) SetFlag(f, n, kRemoveFlag);
        Status("Removal :" + code);
        return Applied();
    }

    RowOutcome PriceEvent(const MaintenanceItem& row, const std::string& act) {
        const auto [code, path, skip] = FileOfRow(row);
        if (skip) return *skip;
        TermsRefusal why = TermsRefusal::None;
        std::optional<EventTerms> terms;
        if (act != "DI") {
            terms = RatioEventTerms(row.Field(kFieldTerm7), row.Field(kFieldTerm8), &why);
            if (!terms) return Skip(why == TermsRefusal::ZeroTerms ? "terms of 0" : "no factor above 0");
        }
        const auto date = ItemDate(row.Field(kFieldName));
        if (!date) return Skip("date not DDMMMYY");
        if (!fs_.FileExists(path)) return Skip("no price file");
        std::string bytes = ReadFileOrEmpty(fs_, path, kPriceRecordLength);
        const std::int32_t event = EventRecordOf(bytes, *date);
        if (event == 0) return Skip("no record before the date");
        const char* rec = bytes.data() + std::size_t(event - 1) * kPriceRecordLength;
        if (act == "DI") {
            terms = DividendEventTerms(row.Field(kFieldTerm9),
                                       vorn::rec::GetF32(rec, pricefield::Close), &why);
            if (!terms) return Skip(why == TermsRefusal::ZeroTerms ? "no close or no dividend" : "no factor above 0");
        }
        AdjustRequest request{path, code, PriceAdjustment::ByFixed(event, terms->factor, terms->desc),
                              terms->factor.ToDouble()};
        const bool marked = EventAlreadyMarked(
            std::string_view(rec + pricefield::AdjDesc, pricefield::AdjDescWidth), terms->desc);
        // Notes an earlier adjustment of the security left waiting are
        // written first; met again, this row's prices are not rescaled again.
        if (!resume_) {
            if (marked) return Skip("already applied on " + std::string(rec, 8));
            Started();
            FinishPendingNotes(notes_, request);
        } else if (FinishPendingNotes(notes_, request) == PendingNotes::FinishedThis || marked) {
            return Applied();
        }
        Status("Adjustment :" + code + "  " + terms->desc);
        if (WriteAdjustment(notes_, request, std::move(bytes)) != AdjustOutcome::Done)
            return Skip("no factor above 0");
        return Applied();
    }

    RowOutcome PriceCorrections(const MaintenanceItem& row) {
        const auto [code, path, skip] = FileOfRow(row);
        if (skip) return *skip;
        CorrectionScale scale = scale_;
        scale.market = UCase(Trim(row.Field(kFieldFile)));
        auto c = ReadPriceCorrection(row.Field(kFieldTerm7), scale);
        if (!c) return Skip("no correction value");
        const auto date = ItemDate(row.Field(kFieldName));
        if (!date) return Skip("date not DDMMMYY");
        Status("Price Changes for " + code);
        if (!fs_.FileExists(path)) return Skip("no price file");
        if (scale.dataService == 3 && scale.market == "OVS") {
            const std::string main = ReadMainFile(fs_, ctx_.shell.DownloadSystemFolder + "WMMAIN.OVS");
            const OverseasMultipliers m = OverseasMultipliersOf(main, code);
            if (m.price == 0 && m.volume == 0) return Skip("code not in WMMAIN.OVS");
            *c = Scaled(*c, m);
        }
        std::string bytes = ReadFileOrEmpty(fs_, path, kPriceRecordLength);
        if (bytes.size() < 2u * kPriceRecordLength) return Skip("fewer than 2 records");
        if (!ApplyPriceCorrectionBytes(bytes, *date, *c)) {
            // Either the date is missing or the day holds these values already.
            const auto count = bytes.size() / kPriceRecordLength;
            for (std::size_t n = count; n >= 1; --n) {
                const double d = Val(std::string_view(bytes).substr((n - 1) * kPriceRecordLength, 8));
                if (d == Val(*date)) return Applied();
                if (d < Val(*date)) break;
            }
            return Skip("date not in the price file");
        }
        ChangingFile(path, "written", [&, &file = path] { fs_.WriteAllAtomic(file, bytes); });
        return Applied();
    }

    Context& ctx_;
    const FileSystem& fs_;
    ChartNotesPlace notes_;
    std::function<void(const std::string&)> status_;
    CorrectionScale scale_;
    WMPathsList paths_;
    std::string folder_;
    bool resume_ = false;
    bool begun_ = false;
    bool probing_ = false;
    // Changes of the row not yet flushed: a rename or a new file in its
    // folder, a write of its name file.
    bool folderChanged_ = false;
    bool namesWritten_ = false;
    std::function<void()> start_;
    std::map<std::string, FolderNames> folders_;
};

// A row as compared with the rows applied before it in a run: every field
// but the flag and the reason, trimmed and in upper case.
std::string RowKey(const MaintenanceItem& row) {
    std::string key;
    for (int k = 1; k <= kItemFields; ++k) {
        if (k == kFieldFlag || k == kFieldSpare10) continue;
        key += UCase(Trim(row.Field(k)));
        key += '\x1f';
    }
    return key;
}

// A reason or error text as field 10 can hold it (no commas).
std::string FieldText(std::string s) {
    for (char& c : s)
        if (c == ',') c = ';';
    return s;
}

// A list without a row to apply: none, the placeholder, or one empty row.
bool NoRows(const std::vector<MaintenanceItem>& rows) {
    return rows.empty() || (rows.size() == 1 && (Trim(rows[0].Field(kFieldCode)).empty() ||
                                                 IsPlaceholderRow(rows[0])));
}

bool IsUnfinished(const MaintenanceItem& row) {
    return Trim(row.Field(kFieldSpare10)).rfind(kUnfinishedRow, 0) == 0;
}

bool IsNotBegun(const MaintenanceItem& row) {
    return Trim(row.Field(kFieldSpare10)).rfind(kNotBegunRow, 0) == 0;
}

// The rebuild of a folder's name file: "names.bak" takes the file as it is,
// then the entries not flagged 0 go. A repeat after the rewrite (the copy
// already holding the flagged entries the file lost) keeps the copy, so
// that the backup is what one rebuild leaves. A missing name file is
// written empty. Then the chart lists follow and the marker goes.
bool RebuildNameFile(const FileSystem& fs, FolderNames& f, std::vector<std::string>& problems) {
    const std::string backup = f.folder + kNameBackupName;
    auto kept = [](const std::string& bytes) {
        std::string out;
        for (std::size_t i = 0; i + kNameRecordLength <= bytes.size(); i += kNameRecordLength)
            if (FlagOf(bytes.data() + i) == 0) out.append(bytes, i, kNameRecordLength);
        return out;
    };
    try {
        const bool present = fs.FileExists(f.path);
        const std::string now = ReadFileOrEmpty(fs, f.path, kNameRecordLength);
        const std::string rebuilt = kept(now);
        bool backedUp = false;
        if (fs.FileExists(backup)) {
            const std::string before = fs.ReadAll(backup);
            backedUp = before != now && kept(before) == now;
        }
        if (!backedUp) ChangingFile(backup, "written", [&] { fs.WriteAllAtomic(backup, now); });
        if (!present || rebuilt != now)
            ChangingFile(f.path, "written", [&] { fs.WriteAllAtomic(f.path, rebuilt); });
        f.bytes = rebuilt;
    } catch (const FileError& e) {
        problems.push_back(e.text());
        return false;
    } catch (const VbError& e) {
        problems.push_back(f.path + " could not be rebuilt (" + ErrorDescription(e.number()) + ")");
        return false;
    }
    return true;
}

void RemoveMarker(const FileSystem& fs, const std::string& folder, std::vector<std::string>& problems) {
    const std::string marker = MarkerPath(folder);
    if (!fs.FileExists(marker)) return;
    try {
        ChangingFile(marker, "removed", [&] { fs.Remove(marker); });
    } catch (const FileError& e) {
        problems.push_back(e.text());
    }
}

}  // namespace

void GetDLVolFactors(const Context& ctx, float& equities, float& indices) {
    const std::string path = ctx.shell.DownloadSystemFolder + "WMDef.Lst";
    if (Trim(ctx.shell.DownloadSystemFolder).empty() || !ctx.fs().FileExists(path)) return;
    const std::string text = ctx.fs().ReadAll(path);
    auto factor = [](const WMDefRecord& r) {
        if (r.flag != 1 || r.volumeCode < -4 || r.volumeCode > 4) return 0.0f;
        static constexpr float kPowers[9] = {0.0001f, 0.001f, 0.01f, 0.1f, 1.0f,
                                             10.0f,   100.0f, 1000.0f, 10000.0f};
        return kPowers[r.volumeCode + 4];
    };
    if (const auto r = WMDefRecordOf(text, 1)) equities = factor(*r);
    if (const auto r = WMDefRecordOf(text, 2)) indices = factor(*r);
}

std::string BulkRunSummary(const BulkRunResult& r) {
    std::string s = r.cancelled             ? "Stopped by Cancel: "
                    : !r.problems.empty()   ? "Adjustments not finished: "
                                            : "Adjustments completed: ";
    s += CStr(r.applied) + " applied; " + CStr(r.skipped) + " skipped (reason in the last column)";
    if (r.unfinished > 0) s += "; " + CStr(r.unfinished) + " unfinished";
    if (r.waiting > 0) s += "; " + CStr(r.waiting) + " new names waiting for a price file";
    if (!r.problems.empty()) s += "; run MAKE ADJUSTMENTS again to finish";
    return s;
}

BulkRunResult ApplyMaintenanceRows(Context& ctx, std::vector<MaintenanceItem>& rows,
                                   const BulkRunHooks& hooks,
                                   const std::vector<MaintenanceItem>& appliedBefore) {
    BulkRunResult result;
    if (!IsOwnService(ctx.shell.Service())) return result;
    const std::function<void(const std::string&)> status = [&hooks](const std::string& s) {
        if (hooks.status) hooks.status(s);
    };
    Run run(ctx, status);
    // Without rows the run only finishes what a run cut short owes.
    if (!run.TakeOwedRebuilds() && NoRows(rows)) return result;
    result.ran = true;

    ctx.busy().SetBusy(true);
    ITaskBox& box = ctx.taskBox();
    TaskBoxGuard closeBox(box);
    box.Show("Adjustments");
    box.SetLabel(1, "Applying the maintenance list");
    box.SetRange(0, static_cast<int>(rows.size()));
    ctx.shell.CancelRequested = false;

    // Rows a run cut short applied count as applied in this one.
    std::set<std::string> applied;
    for (const MaintenanceItem& r : appliedBefore)
        if (r.Flag() == "D") applied.insert(RowKey(r));
    for (const MaintenanceItem& r : rows)
        if (r.Flag() == "D") applied.insert(RowKey(r));
    const std::size_t count = NoRows(rows) ? 0 : rows.size();
    // A row of several changes is recorded as started before its first one.
    // The record of the row before it says so already when it can (one
    // rewrite of the list for both), as long as nothing is taken between.
    std::set<std::size_t> preStarted;
    // The securities of the rows left unfinished in this run, and of the rows
    // after them that wait for them: a later row of one of them waits too, so
    // that the next run takes the rows of a security in their order.
    std::set<Run::Security> held;
    auto heldBy = [&](const MaintenanceItem& row) -> std::string {
        for (const auto& s : run.SecuritiesOf(row))
            if (held.count(s)) return s.second;
        return {};
    };
    auto hold = [&](const MaintenanceItem& row) {
        for (auto& s : run.SecuritiesOf(row)) held.insert(std::move(s));
    };
    auto record = [&](std::size_t i) {
        for (std::size_t j = i + 1; j < count; ++j) {
            const MaintenanceItem& next = rows[j];
            if (next.Flag() != "Y") continue;
            if (!IsUnfinished(next) && !applied.count(RowKey(next)) && heldBy(next).empty() &&
                run.WouldStart(next)) {
                rows[j].Field(kFieldSpare10) = kUnfinishedRow;
                preStarted.insert(j);
            }
            break;
        }
        if (hooks.recordRow) hooks.recordRow(static_cast<int>(i + 1), rows);
    };
    std::size_t i = 0;
    for (; i < count; ++i) {
        ctx.host().DoEvents();
        if (ctx.shell.CancelRequested) {
            result.cancelled = true;
            break;
        }
        MaintenanceItem& row = rows[i];
        const int number = static_cast<int>(i + 1);
        box.SetValue(number);
        box.SetLabel(3, Trim(row.Field(kFieldCode)));
        status("");
        status("Checking " + UCase(row.Field(kFieldCode)));
        if (row.Flag() != "Y") continue;
        if (hooks.showRow) hooks.showRow(number);

        if (const std::string code = heldBy(row); !code.empty()) {
            const char* state = IsUnfinished(row) ? kUnfinishedRow : kNotBegunRow;
            row.Field(kFieldSpare10) =
                FieldText(std::string(state) + ": waits for an unfinished row of " + code);
            hold(row);
            ++result.unfinished;
            record(i);
            continue;
        }
        // A row kept without having begun starts afresh.
        if (IsNotBegun(row)) row.Field(kFieldSpare10).clear();
        RowOutcome outcome;
        const std::string key = RowKey(row);
        if (applied.count(key)) {
            outcome = Skip("same as an item applied in this run");
        } else {
            // A row taken (done or not) stands for its copies further down.
            applied.insert(key);
            // A list that cannot record the row's start stops the run.
            std::exception_ptr listFailed;
            const bool recorded = preStarted.count(i) > 0;
            try {
                outcome = run.Apply(row, IsUnfinished(row) && !recorded, [&] {
                    if (recorded) return;
                    row.Field(kFieldSpare10) = kUnfinishedRow;
                    try {
                        if (hooks.startRow) hooks.startRow(number, rows);
                    } catch (...) {
                        listFailed = std::current_exception();
                        throw;
                    }
                });
            } catch (const FileError& e) {
                if (listFailed) std::rethrow_exception(listFailed);
                // Met again, a row that began finishes its work; one that
                // had not begun starts afresh.
                row.Field(kFieldSpare10) = FieldText(
                    std::string(run.Begun() ? kUnfinishedRow : kNotBegunRow) + ": " + e.text());
                hold(row);
                result.problems.push_back(e.text());
                ++result.unfinished;
                record(i);
                continue;
            } catch (const VbError& e) {
                if (listFailed) std::rethrow_exception(listFailed);
                outcome = Skip("file error " + CStr(e.number()) + " " + ErrorDescription(e.number()));
            }
        }
        switch (outcome.kind) {
            case RowOutcome::Applied:
                row.Field(kFieldFlag) = "D";
                if (IsUnfinished(row)) row.Field(kFieldSpare10).clear();
                ++result.applied;
                break;
            case RowOutcome::Skipped:
                row.Field(kFieldFlag) = "N";
                row.Field(kFieldSpare10) = FieldText(outcome.reason);
                ++result.skipped;
                break;
            case RowOutcome::Waiting:
                ++result.waiting;
                continue;
        }
        // The list records the row before the next one starts.
        record(i);
    }
    // A row recorded as started that a Cancel left untouched is not.
    for (std::size_t j : preStarted)
        if (j >= i && rows[j].Field(kFieldSpare10) == kUnfinishedRow) rows[j].Field(kFieldSpare10).clear();
    status("");

    // A run with an unfinished row leaves the rebuilds and the renumbering
    // to the run that finishes it.
    std::set<std::string> renumbered;
    if (result.problems.empty()) {
        for (auto& [key, f] : run.folders()) {
            if (!f.rebuild) continue;
            if (!RebuildNameFile(ctx.fs(), f, result.problems)) continue;
            result.rebuilt.push_back(f.folder);
            // Rebuilt name files have new record numbers: their folders'
            // chart lists follow.
            renumbered.insert(UCase(f.folder));
            if (CheckSubLists(ctx, f.folder)) RemoveMarker(ctx.fs(), f.folder, result.problems);
            else result.problems.push_back("the chart lists of " + f.folder + " were not renumbered");
        }
        // And the current data folder's, as the list window shows it (after
        // a rebuild that failed, the run that finishes it does this).
        if (result.problems.empty() && renumbered.insert(UCase(Trim(ctx.shell.ChtData))).second &&
            !CheckSubLists(ctx))
            result.problems.push_back("the chart lists of " + ctx.shell.ChtData + " were not renumbered");
    }
    box.Close();
    ctx.busy().SetBusy(false);
    if (!result.problems.empty())
        ctx.messages().MsgBox(
            ItemLines("The adjustments are not finished. Run MAKE ADJUSTMENTS again to finish them.",
                      result.problems),
            mb::OKOnly + mb::Exclamation, std::string("Process Adjustments"));
    return result;
}

void RecordMarkedRows(const FileSystem& fs, const std::string& listPath,
                      const std::vector<MaintenanceItem>& rows) {
    std::vector<MaintenanceItem> items;
    items.reserve(rows.size());
    for (const MaintenanceItem& r : rows)
        if (!IsPlaceholderRow(r)) items.push_back(r);
    const std::string bytes = FormatAdjustList(items);
    ChangingFile(listPath, "written", [&] { fs.WriteAllAtomicRenameLater(listPath, bytes); });
}

BulkRunResult MakeAdjustments(Context& ctx, AdjListFile& file, std::vector<MaintenanceItem>& rows,
                              const std::function<void(const std::string&)>& status,
                              const std::function<void(int)>& showRow) {
    if (!IsOwnService(ctx.shell.Service())) return {};
    // Lines an update appended since the list was loaded join it first, so
    // that the rewrites after each row keep them.
    const bool noRows = NoRows(rows);
    if (!noRows) SaveAdjustments(ctx.fs(), file, rows);
    BulkRunHooks hooks;
    hooks.status = status;
    hooks.showRow = showRow;
    hooks.recordRow = [&ctx, &file](int, const std::vector<MaintenanceItem>& all) {
        RecordMarkedRows(ctx.fs(), file.path(), all);
    };
    hooks.startRow = hooks.recordRow;
    const BulkRunResult result = ApplyMaintenanceRows(ctx, rows, hooks);
    if (!result.ran) return result;
    // The summary once the list holds what the run leaves.
    if (!noRows) DeleteAdjustedItems(ctx.fs(), file, rows);
    if (status) status(BulkRunSummary(result));
    return result;
}

void MakeAdjustmentsInGrid(Context& ctx, IAdjListGrid& grid) {
    // The list file first holds what the grid shows, with the lines an
    // update appended meanwhile, so that each row's record keeps them; the
    // rows a run cut short marked D leave it, counted as applied.
    std::vector<MaintenanceItem> before;
    for (int r = 1; r <= grid.RowCount(); ++r) before.push_back(grid.Row(r));
    grid.DeleteAdjustedItems();
    std::vector<MaintenanceItem> rows;
    for (int r = 1; r <= grid.RowCount(); ++r) rows.push_back(grid.Row(r));
    const std::string listPath = AdjustListPath(ctx.shell.ChtData);
    BulkRunHooks hooks;
    hooks.status = [&grid](const std::string& s) { grid.ShowStatus(s); };
    hooks.showRow = [&grid](int row) { grid.ShowRowAtWork(row); };
    auto show = [&grid](int row, const MaintenanceItem& item) {
        grid.SetField(row, kFieldFlag, item.Field(kFieldFlag));
        grid.SetField(row, kFieldSpare10, item.Field(kFieldSpare10));
    };
    hooks.recordRow = [&](int row, const std::vector<MaintenanceItem>& all) {
        const MaintenanceItem& item = all[static_cast<std::size_t>(row - 1)];
        show(row, item);
        grid.MarkRow(row, item.Flag() == "D");
        RecordMarkedRows(ctx.fs(), listPath, all);
    };
    hooks.startRow = [&](int row, const std::vector<MaintenanceItem>& all) {
        show(row, all[static_cast<std::size_t>(row - 1)]);
        RecordMarkedRows(ctx.fs(), listPath, all);
    };
    const BulkRunResult result = ApplyMaintenanceRows(ctx, rows, hooks, before);
    grid.SetListChanged();
    if (!result.ran) return;
    grid.DeleteAdjustedItems();
    grid.ShowStatus(BulkRunSummary(result));
}

}  // namespace vorn
