/*
 * Drives the manual adjustment window through one ManualAdjustState. Name-file lookups (first
 * eligible entry, code search, arrow steps) fill the security fields; the date search fills the
 * picker and chooses a record; apply and remove then work on that security's price file. Every
 * lookup reads the name or price file afresh rather than keeping it. A chosen record is tied to
 * the file it was found in, so showing another security blocks apply until a new date search is
 * made.
 */
#include "adjust/ManualAdjust.h"

#include <vector>

#include "adjust/AdjustFiles.h"
#include "adjust/AdjustTerms.h"
#include "common/Context.h"
#include "common/Utilities.h"
#include "datafiles/NameFile.h"
#include "datafiles/PriceFile.h"
#include "datafiles/RecordIO.h"
#include "platform/Errors.h"
#include "platform/Text.h"

namespace vorn {

namespace {

constexpr const char* kAdjustTitle = "Adjust Data";

// Which record types pass is decided by HasPriceSpans; every lookup below filters entries through
// it.
bool Eligible(const NameRecord& r) {
    return HasPriceSpans(r.Type());
}

void ShowEntry(const Context& ctx, ManualAdjustState& st, const NameRecord& r, int recNo) {
    st.CurCode = r.Code;
    st.Name = r.Name;
    st.DataFile = PriceFilePath(ctx.shell.ChtData, r.Code);
    // Record numbers count from 1, in the name file's record order.
    st.CurNameRec = static_cast<std::int16_t>(recNo);
}

bool ShowFirstOf(const Context& ctx, ManualAdjustState& st, const std::vector<NameRecord>& names) {
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (Eligible(names[i])) {
            ShowEntry(ctx, st, names[i], static_cast<int>(i + 1));
            return true;
        }
    }
    return false;
}

}  // namespace

std::string AdjustNameFilePath(const Context& ctx) {
    // ChtData is used as a prefix exactly as it stands; no separator is added.
    return ctx.shell.ChtData + "names.DAT";
}

bool ShowFirstEligible(const Context& ctx, ManualAdjustState& st) {
    const std::vector<NameRecord> names = ReadNameFile(ctx.fs(), AdjustNameFilePath(ctx));
    st.NameCount = static_cast<std::int16_t>(names.size());
    return ShowFirstOf(ctx, st, names);
}

bool SearchAdjustCode(Context& ctx, ManualAdjustState& st, std::string_view typed) {
    std::string code = UCase(Trim(typed));
    // Padding to six makes the typed code comparable with the stored six-character codes. A longer
    // code is not cut, so it matches nothing.
    if (code.size() < 6) code.resize(6, ' ');
    const std::vector<NameRecord> names = ReadNameFile(ctx.fs(), AdjustNameFilePath(ctx));
    st.NameCount = static_cast<std::int16_t>(names.size());
    for (std::size_t i = 0; i < names.size(); ++i) {
        // The first entry with the code decides. An ineligible match shows the first eligible
        // entry instead and still returns true, even when no eligible entry exists.
        if (names[i].Code != code) continue;
        if (Eligible(names[i])) {
            ShowEntry(ctx, st, names[i], static_cast<int>(i + 1));
        } else {
            ctx.messages().MsgBox(" Only Record Types 4 and 5 can be adjusted", mb::OKOnly,
                                  kAdjustTitle);
            ShowFirstOf(ctx, st, names);
        }
        return true;
    }
    // Not found: said, as the code selection says it; the security shown
    // stays, and the arrows start from the ends of the file.
    ctx.messages().MsgBox("No File For That Name", mb::OKOnly, kAdjustTitle);
    // This is one past the last entry, so a +1 step wraps to record 1 and a -1 step lands on the
    // last. With 10 entries, 11+1 exceeds 10 and becomes 1, while 11-1 gives 10.
    st.CurNameRec = static_cast<std::int16_t>(names.size() + 1);
    return false;
}

void StepAdjustEntry(const Context& ctx, ManualAdjustState& st, int direction) {
    const std::vector<NameRecord> names = ReadNameFile(ctx.fs(), AdjustNameFilePath(ctx));
    // The count taken at load or at the last search, within the file as it is now.
    const int count = std::min<int>(st.NameCount, static_cast<int>(names.size()));
    if (count < 1) return;
    int n = st.CurNameRec;
    // There are at most count tries, one full circle. If no other entry is eligible the current
    // one is shown again; if none is eligible nothing changes.
    for (int tries = 0; tries < count; ++tries) {
        n += direction;
        if (n > count) n = 1;
        if (n < 1) n = count;
        if (Eligible(names[n - 1])) {
            ShowEntry(ctx, st, names[n - 1], n);
            return;
        }
    }
}

bool FindAdjustRecord(Context& ctx, ManualAdjustState& st, std::string_view ymd,
                      std::string_view typedDate) {
    // The previous pick and choice are cleared first, so a failed search leaves nothing chosen and
    // the picker empty.
    st.Pick = {};
    // PickFile ties the pick to this security; HasChosenRecord refuses the record once DataFile
    // has moved on.
    st.PickFile = st.DataFile;
    st.AdjustDate = std::string(ymd);
    st.CurRecNo = 0;
    const std::vector<PriceRecord> recs = ReadPriceFile(ctx.fs(), st.DataFile);
    st.Pick = FindAdjustDate(recs, ymd);
    if (st.Pick.found == 0) return false;
    st.CurRecNo = st.Pick.found;
    // A record dated before ymd is still chosen, with a message naming its date and close.
    if (st.Pick.foundDate != ymd)
        ctx.messages().MsgBox(NoClosePriceMessage(typedDate, st.Pick), mb::OKOnly, kAdjustTitle);
    return true;
}

void ChooseAdjustLine(ManualAdjustState& st, int index) {
    if (index < 0 || index >= static_cast<int>(st.Pick.lines.size())) return;
    st.CurRecNo = static_cast<std::int16_t>(st.Pick.first + index);
}

std::string AdjustLineDate(const ManualAdjustState& st, int index) {
    if (index < 0 || index >= static_cast<int>(st.Pick.lines.size())) return "";
    // The first 10 characters of a picker line hold its long date, which is turned back into a
    // short date here.
    return ShortDmy(DateToYMD(st.Pick.lines[index].substr(0, 10)));
}

bool HasChosenRecord(const ManualAdjustState& st) {
    return st.CurRecNo > 0 && !st.DataFile.empty() && st.PickFile == st.DataFile;
}

std::optional<float> ChosenClose(const Context& ctx, const ManualAdjustState& st) {
    if (!HasChosenRecord(st)) return std::nullopt;
    PriceRecord r;
    // The record is read again, so the close reflects the file as it is now rather than at the
    // time of the search.
    if (!ReadPriceRecord(ctx.fs(), st.DataFile, st.CurRecNo, r)) return std::nullopt;
    return r.Close;
}

bool ApplyManualAdjustment(Context& ctx, ManualAdjustState& st, float factor,
                           std::string_view desc) {
    if (!HasChosenRecord(st)) return false;
    AdjustRequest request{st.DataFile, st.CurCode, {st.CurRecNo, factor, std::string(desc)}, factor};
    const ChartNotesPlace notes{
        ctx.fs(), ctx.shell.ChtMiscFolder,
        static_cast<std::int32_t>(ctx.shell.ChartColours[ColourRole::ChartTitle])};
    try {
        // The same adjustment again after its notes could not be written:
        // the prices stand, only the notes are finished.
        if (FinishPendingNotes(notes, request) != PendingNotes::FinishedThis) {
            // WriteAdjustment receives the price file's current bytes. Only Done counts as
            // success; every other outcome returns false, and only the bad-factor outcome shows a
            // message.
            const AdjustOutcome outcome = WriteAdjustment(
                notes, request, ReadFileOrEmpty(ctx.fs(), st.DataFile, kPriceRecordLength));
            if (outcome == AdjustOutcome::BadFactor) {
                ctx.messages().MsgBox(kNoFactorMessage, mb::OKOnly, kAdjustTitle);
                return false;
            }
            if (outcome != AdjustOutcome::Done) return false;
        }
    } catch (const FileError& e) {
        // The record stays chosen: "Adjust Data" again finishes the work.
        ctx.messages().MsgBox("The adjustment of " + Trim(st.CurCode) + " is not finished:\n" +
                                  e.text() + "\nAdjust Data again to finish it.",
                              mb::OKOnly + mb::Exclamation, "Data Adjustments");
        return false;
    }
    // Clearing the chosen record stops a second click from applying the same factor again.
    st.CurRecNo = 0;
    ctx.messages().MsgBox("Adjustments made to\n" + st.CurCode, mb::OKOnly, "Data Adjustments");
    return true;
}

void RemoveAdjustments(Context& ctx, const ManualAdjustState& st) {
    // Each pass removes one adjustment, the latest first. The loop ends when none is found, none
    // remains, or the user answers No.
    for (;;) {
        const RemovalOutcome r = RemoveLatestAdjustment(ctx.fs(), st.DataFile);
        if (!r.removed) {
            ctx.messages().MsgBox("File has not previously been adjusted", mb::OKOnly,
                                  "Remove Adjustments");
            return;
        }
        const std::string removed = "Latest adjustment removed for " + st.CurCode;
        if (!r.moreLeft) {
            ctx.messages().MsgBox(removed, mb::OKOnly, "Remove Adjustment");
            return;
        }
        if (ctx.messages().MsgBox(removed + "\nRemove next adjustment ?", mb::YesNo,
                                  "Remove Adjustment") != mb::Yes)
            return;
    }
}

}  // namespace vorn
