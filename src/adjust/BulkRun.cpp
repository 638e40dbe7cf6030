#include "adjust/BulkRun.h"

#include <cstring>
#include <map>
#include <optional>
#include <set>

#include "adjust/BulkEvents.h"
#include "adjust/ChartNotes.h"
#include "adjust/PriceAdjust.h"
#include "common/Context.h"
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

// What became of a row.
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

// The name file of one folder, read once: its bytes, the code -> first record
// map, and whether it is to be rebuilt at the end.
struct FolderNames {
    std::string path;
    std::string bytes;
    NameCodeMap codes;
    bool rebuild = false;

    std::int32_t Count() const { return static_cast<std::int32_t>(bytes.size() / kNameRecordLength); }
    char* Record(std::int32_t n) { return bytes.data() + std::size_t(n - 1) * kNameRecordLength; }
};

class Run {
public:
    Run(Context& ctx, const std::function<void(const std::string&)>& status)
        : ctx_(ctx), fs_(ctx.fs()), status_(status) {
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

    RowOutcome Apply(const MaintenanceItem& row) {
        folder_ = FolderOf(row);
        if (folder_.empty()) return Skip("no folder set for this market");
        const std::string act = row.Act();
        if (act == "NI" || act == "NL") return NameEvent(row);
        if (act == "NC" || act == "DC") {
            // The name file of a folder with code changes or removals is rebuilt.
            Names().rebuild = true;
            return act == "NC" ? CodeChange(row) : Removal(row);
        }
        if (act == "BI" || act == "SP" || act == "DI") return PriceEvent(row, act);
        if (act == "PC") return PriceCorrections(row);
        return Applied();  // "EN" and any other code: nothing to do
    }

    std::map<std::string, FolderNames>& folders() { return folders_; }

private:
    void Status(const std::string& s) { status_(s); }

    FolderNames& Names() {
        auto [it, added] = folders_.try_emplace(UCase(folder_));
        FolderNames& f = it->second;
        if (added) {
            f.path = NameFilePath(folder_);
            f.bytes = ReadFileOrEmpty(fs_, f.path, kNameRecordLength);
            f.bytes.resize(std::size_t(f.Count()) * kNameRecordLength);
            f.codes = NameCodeMap(f.bytes);
        }
        return f;
    }

    void WriteName(FolderNames& f, std::int32_t n) {
        WriteRecordBytes(fs_, f.path, kNameRecordLength, n, f.Record(n));
    }
    void SetFlag(FolderNames& f, std::int32_t n, std::int16_t flag) {
        std::memcpy(f.Record(n), &flag, sizeof flag);
        WriteName(f, n);
    }
    void SetCode(FolderNames& f, std::int32_t n, const std::string& code) {
        std::memcpy(f.Record(n) + kNameCodeOffset, PadField(code, kNameCodeWidth).data(),
                    kNameCodeWidth);
        WriteName(f, n);
        f.codes = NameCodeMap(f.bytes);  // the old code may stand further down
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

    // The next free name a price file is set aside under: the code with
    // ".OLD", or ".OLD1", ".OLD2" ... when earlier ones are kept.
    std::string OldName(const std::string& code) const {
        const std::string base = folder_ + SubstituteReservedCode(code) + ".OLD";
        if (!fs_.FileExists(base)) return base;
        for (int k = 1;; ++k)
            if (!fs_.FileExists(base + std::to_string(k))) return base + std::to_string(k);
    }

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
            std::memcpy(rec + 10, PadField(name, 35).data(), 35);
            std::memcpy(rec + 87, PadField(cls, 3).data(), 3);
            WriteName(f, n);
            Status(message);
            return Applied();
        }
        if (!fs_.FileExists(path)) return {RowOutcome::Waiting, {}};
        // A new entry starts from a blank record, not from the last one read.
        NameRecord r;
        r.Code = PadField(code, kNameCodeWidth);
        r.Name = PadField(name, 35);
        r.IndClass = PadField(cls, 3);
        const std::int32_t n = CheckRecordCount(std::int64_t{f.Count()} + 1);
        std::string rec(kNameRecordLength, ' ');
        EncodeNameRecord(r, rec.data());
        WriteRecordBytes(fs_, f.path, kNameRecordLength, n, rec.data());
        f.bytes += rec;
        f.codes.Add(code, n);
        Status(message);
        return Applied();
    }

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
        if (fromRec == 0) {  // applied before, or never listed: nothing to move
            Status(message);
            return Applied();
        }
        if (!fs_.FileExists(fromPath)) return Skip("no price file");
        const std::string fromBytes = ReadFileOrEmpty(fs_, fromPath, kPriceRecordLength);
        if (fromBytes.size() < std::size_t(kPriceRecordLength)) {
            SetFlag(f, fromRec, kRemoveFlag);
            Status(message);
            return Applied();
        }
        if (fs_.FileExists(toPath)) {
            // Old records before the date, the new code's from the date on.
            const std::string toBytes = ReadFileOrEmpty(fs_, toPath, kPriceRecordLength);
            const double cut = Val(*date);
            std::string merged;
            for (std::size_t i = 0; i + kPriceRecordLength <= fromBytes.size(); i += kPriceRecordLength) {
                if (!(Val(std::string_view(fromBytes).substr(i, 8)) < cut)) break;
                merged.append(fromBytes, i, kPriceRecordLength);
            }
            for (std::size_t i = 0; i + kPriceRecordLength <= toBytes.size(); i += kPriceRecordLength)
                if (!(Val(std::string_view(toBytes).substr(i, 8)) < cut))
                    merged.append(toBytes, i, kPriceRecordLength);
            CheckRecordCount(static_cast<std::int64_t>(merged.size() / kPriceRecordLength));
            // Both histories are kept as they were; the new file is replaced
            // in one step, and the old one set aside only after that.
            fs_.Copy(toPath, OldName(to));
            fs_.WriteAllAtomic(toPath, merged);
            fs_.Rename(fromPath, OldName(from));
            if (toRec != 0) SetFlag(f, fromRec, kRemoveFlag);
            else SetCode(f, fromRec, to);  // so that the merged file is reached
        } else {
            fs_.Rename(fromPath, toPath);
            if (toRec != 0) {
                std::memcpy(f.Record(fromRec), &kRemoveFlag, sizeof kRemoveFlag);
            }
            SetCode(f, fromRec, to);
        }
        Status(message);
        return Applied();
    }

    RowOutcome Removal(const MaintenanceItem& row) {
        const auto [code, path, skip] = FileOfRow(row);
        if (skip) return *skip;
        if (fs_.FileExists(path)) fs_.Rename(path, OldName(code));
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
        if (EventAlreadyMarked(std::string_view(rec + pricefield::AdjDesc, pricefield::AdjDescWidth),
                               terms->desc))
            return Skip("already applied on " + std::string(rec, 8));
        Status("Adjustment :" + code + "  " + terms->desc);
        std::string eventDate;
        if (AdjustPriceBytes(bytes, {event, terms->factor.ToFloat(), terms->desc}, &eventDate) !=
            AdjustOutcome::Done)
            return Skip("no factor above 0");
        fs_.WriteAllAtomic(path, bytes);
        RescaleChartNotes(ctx_, code, eventDate, terms->factor.ToDouble());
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
        fs_.WriteAllAtomic(path, bytes);
        return Applied();
    }

    Context& ctx_;
    const FileSystem& fs_;
    std::function<void(const std::string&)> status_;
    CorrectionScale scale_;
    WMPathsList paths_;
    std::string folder_;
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
    std::string s = (r.cancelled ? "Stopped by Cancel: " : "Adjustments completed: ") +
                    CStr(r.applied) + " applied; " + CStr(r.skipped) + " skipped (reason in the last column)";
    if (r.waiting > 0) s += "; " + CStr(r.waiting) + " new names waiting for a price file";
    if (!r.failed.empty()) s += "; name files not rebuilt: " + CStr(static_cast<std::int32_t>(r.failed.size()));
    return s;
}

BulkRunResult ApplyMaintenanceRows(Context& ctx, std::vector<MaintenanceItem>& rows,
                                   const BulkRunHooks& hooks) {
    BulkRunResult result;
    if (rows.empty() || (rows.size() == 1 && (Trim(rows[0].Field(kFieldCode)).empty() ||
                                              IsPlaceholderRow(rows[0]))))
        return result;
    const int service = ctx.shell.DataService;
    if (service != 1 && service != 3) return result;
    result.ran = true;
    const auto status = [&hooks](const std::string& s) {
        if (hooks.status) hooks.status(s);
    };

    ctx.busy().SetBusy(true);
    ITaskBox& box = ctx.taskBox();
    TaskBoxGuard closeBox(box);
    box.Show("Adjustments");
    box.SetLabel(1, "Applying the maintenance list");
    box.SetRange(0, static_cast<int>(rows.size()));
    ctx.shell.CancelRequested = false;

    Run run(ctx, status);
    std::set<std::string> applied;
    const std::size_t count = rows.size();
    for (std::size_t i = 0; i < count; ++i) {
        ctx.host().DoEvents();
        if (ctx.shell.CancelRequested) {
            result.cancelled = true;
            break;
        }
        MaintenanceItem& row = rows[i];
        box.SetValue(static_cast<int>(i + 1));
        box.SetLabel(3, Trim(row.Field(kFieldCode)));
        status("");
        status("Checking " + UCase(row.Field(kFieldCode)));
        if (row.Flag() != "Y") continue;
        if (hooks.showRow) hooks.showRow(static_cast<int>(i + 1));

        RowOutcome outcome;
        const std::string key = RowKey(row);
        if (applied.count(key)) {
            outcome = Skip("same as an item applied in this run");
        } else {
            try {
                outcome = run.Apply(row);
            } catch (const VbError& e) {
                outcome = Skip("file error " + CStr(e.number()) + " " + ErrorDescription(e.number()));
            }
        }
        switch (outcome.kind) {
            case RowOutcome::Applied:
                row.Field(kFieldFlag) = "D";
                applied.insert(key);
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
        if (hooks.recordRow) hooks.recordRow(static_cast<int>(i + 1), rows);
    }
    status("");

    for (auto& [key, f] : run.folders()) {
        if (!f.rebuild || !ctx.fs().FileExists(f.path)) continue;
        try {
            std::string kept;
            for (std::int32_t n = 1; n <= f.Count(); ++n) {
                std::int16_t flag;
                std::memcpy(&flag, f.Record(n), sizeof flag);
                if (flag == 0) kept.append(f.Record(n), kNameRecordLength);
            }
            RewriteNameFileBytes(ctx.fs(), f.path, kept);
            result.rebuilt.push_back(WinFolderOf(f.path));
        } catch (const VbError& e) {
            result.failed.push_back(f.path + " (" + ErrorDescription(e.number()) + ")");
        }
    }
    box.Close();

    // Rebuilt name files have new record numbers: their folders' chart lists
    // follow, and the current data folder's as the list window shows it.
    std::set<std::string> renumbered;
    for (const std::string& folder : result.rebuilt) {
        if (renumbered.insert(UCase(folder)).second) CheckSubLists(ctx, folder);
    }
    if (renumbered.insert(UCase(Trim(ctx.shell.ChtData))).second) CheckSubLists(ctx);
    ctx.busy().SetBusy(false);
    status(BulkRunSummary(result));
    return result;
}

void RecordMarkedRows(const FileSystem& fs, const std::string& listPath,
                      const std::vector<MaintenanceItem>& rows) {
    std::vector<MaintenanceItem> items;
    items.reserve(rows.size());
    for (const MaintenanceItem& r : rows)
        if (!IsPlaceholderRow(r)) items.push_back(r);
    fs.WriteAllAtomicRenameLater(listPath, FormatAdjustList(items));
}

BulkRunResult MakeAdjustments(Context& ctx, AdjListFile& file, std::vector<MaintenanceItem>& rows,
                              const std::function<void(const std::string&)>& status,
                              const std::function<void(int)>& showRow) {
    if (rows.empty() || (rows.size() == 1 && IsPlaceholderRow(rows[0]))) return {};
    if (ctx.shell.DataService != 1 && ctx.shell.DataService != 3) return {};
    // Lines an update appended since the list was loaded join it first, so
    // that the rewrites after each row keep them.
    SaveAdjustments(ctx.fs(), file, rows);
    BulkRunHooks hooks;
    hooks.status = status;
    hooks.showRow = showRow;
    hooks.recordRow = [&ctx, &file](int, const std::vector<MaintenanceItem>& all) {
        RecordMarkedRows(ctx.fs(), file.path(), all);
    };
    const BulkRunResult result = ApplyMaintenanceRows(ctx, rows, hooks);
    if (result.ran) DeleteAdjustedItems(ctx.fs(), file, rows);
    return result;
}

}  // namespace vorn
