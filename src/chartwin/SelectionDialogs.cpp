/*
 * Backs the chart selection's finish-date, name-search and list-chooser dialogs, reading and
 * writing the chart window's state in the shared Context. The finish-date calls keep FinishDate in
 * short day-first form and FinishDateYMD in year-month-day form; TakeFinishDate sets both only for
 * a readable date, and DropFinishDate clears the year-month-day form and the flags but keeps the
 * text. NameSearch walks the name file's fixed-length records in place, moving ListPos and NameRec
 * as it goes. ListChoices builds the chooser's rows, and ChooseList stores the picked one and sets
 * ListPos to 0.
 */
#include "chartwin/SelectionDialogs.h"

#include "chartwin/ChartStepping.h"
#include "common/Context.h"
#include "common/Utilities.h"
#include "datafiles/Records.h"
#include "platform/Dates.h"
#include "platform/Errors.h"
#include "platform/Text.h"
#include "platform/TypedDate.h"

namespace vorn {

// ---- finish date ------------------------------------------------------------

std::string FinishDateText(std::string_view finishDate) {
    // TypedDateYmd gives an empty result for text it cannot read as a date, so such text is shown
    // as typed, only trimmed.
    const std::string ymd = TypedDateYmd(finishDate);
    return ymd.empty() ? Trim(finishDate) : ShortDmy(ymd);
}

std::string OfferFinishDate(Context& ctx) {
    auto& cw = ctx.chartwin;
    // A blank FinishDate is replaced by today's date and kept, so the dialog always has a date to
    // offer.
    if (Trim(cw.FinishDate).empty()) cw.FinishDate = ShortDmy(TodayYmd());
    return FinishDateText(cw.FinishDate);
}

bool TakeFinishDate(Context& ctx, std::string_view typed, std::string& shown) {
    // Blank text changes nothing and shows no message.
    if (Trim(typed).empty()) return false;
    const std::string ymd = TypedDateYmd(typed);
    // Unreadable text shows the message, and FinishDate and FinishDateYMD keep their earlier
    // values.
    if (ymd.empty()) {
        ctx.messages().MsgBox("Date must be entered as d/m/yy eg. 9/4/95 or 29/9/95", mb::OKOnly,
                              std::string("Date"));
        return false;
    }
    auto& cw = ctx.chartwin;
    // Both forms come from the same ymd, so after OK the short text and FinishDateYMD agree.
    cw.FinishDate = ShortDmy(ymd);
    cw.FinishDateYMD = ymd;
    shown = cw.FinishDate;
    return true;
}

void DropFinishDate(Context& ctx) {
    auto& cw = ctx.chartwin;
    // FinishDate's text is left alone so OfferFinishDate proposes it again; only the parsed form
    // and the two flags are cleared.
    cw.FinishDateYMD.clear();
    cw.FinishDateSet = false;
    cw.ScrollLimitOn = false;
}

// ---- name search ------------------------------------------------------------

NameSearch::NameSearch(Context& ctx, std::string_view nameFileBytes, std::string_view nameBox)
    : ctx_(ctx),
      bytes_(nameFileBytes),
      searchText_(UCase(Trim(nameBox))),
      recTotal_(static_cast<std::int32_t>(nameFileBytes.size() / kNameRecordLength)) {
    // recTotal_ counts whole records only, so trailing bytes short of a record are never read; the
    // name box shows the normalised search text until a search replaces it.
    NameBox = searchText_;
}

void NameSearch::OnActivated() {
    // Only the first activation searches; later ones leave the shown match as it is.
    if (!firstActivation_) return;
    firstActivation_ = false;
    FindNext();
}

void NameSearch::FindNext() {
    BusyGuard busy(ctx_.busy());
    NameRecord& rec = ctx_.data.NameRec;
    // A startRec_ outside 1..recTotal_ (an empty name file gives recTotal_ 0) skips the scan and
    // falls through to the no-match result.
    if (startRec_ >= 1 && startRec_ <= recTotal_) {
        for (std::int32_t r = startRec_; r <= recTotal_; ++r) {
            DecodeNameRecord(bytes_.data() + static_cast<size_t>(r - 1) * kNameRecordLength, rec);
            // ListPos follows every record read, matched or not, so after a failed scan it holds
            // the last record number.
            ctx_.chartwin.ListPos = static_cast<std::int16_t>(r);
            // Substring test on the trimmed, upper-cased name; an empty search text matches the
            // first record scanned.
            if (UCase(Trim(rec.Name)).find(searchText_) == std::string::npos) continue;
            // startRec_ stays on the match, so a repeated FindNext finds the same record;
            // FindAfterMatch moves past it.
            startRec_ = r;
            ctx_.chart.DataFile = ChartDataFile(rec.Code);
            CodeBox = Trim(rec.Code);
            NameBox = Trim(rec.Name);
            LastMatch = static_cast<std::int16_t>(r);
            found_ = true;
            return;
        }
    }
    // No match from startRec_ to the end: LastMatch becomes recTotal_, so the next FindAfterMatch
    // wraps to record 1.
    CodeBox.clear();
    NameBox = kNoMoreMatches;
    LastMatch = static_cast<std::int16_t>(recTotal_);
    found_ = false;
}

void NameSearch::FindAfterMatch() {
    // Example: with 500 records and LastMatch 500, next is 501 and the search restarts at 1; with
    // LastMatch 42 it resumes at 43.
    const std::int32_t next = LastMatch + 1;
    startRec_ = next > recTotal_ ? 1 : next;
    FindNext();
}

// ---- list chooser -----------------------------------------------------------

std::vector<ListChoice> ListChoices(const Context& ctx) {
    std::vector<ListChoice> choices;
    // The full list is always the first row; lists 2 through kScanList follow in number order.
    choices.push_back({"Full List as per Name File", kFullList});
    for (std::int16_t n = 2; n <= kScanList; ++n) {
        ListChoice c{ListTitleOf(ctx, n), n};
        const std::string path = ListFilePath(ctx, n);
        bool empty = true;
        if (FileExists(ctx, path)) {
            try {
                // A file of 2 bytes or fewer holds no entries; a failed length read leaves empty
                // true.
                empty = ctx.fs().FileLength(path) <= 2;
            } catch (const VbError&) {
                // unreadable: shown as empty, as a missing one
            }
        }
        if (empty) c.Text += " (Empty)";
        choices.push_back(std::move(c));
    }
    return choices;
}

void ChooseList(Context& ctx, const ListChoice& choice, const ListChoice& first) {
    auto& cw = ctx.chartwin;
    // An out-of-range ListNo falls back to the full list, titled from the first row.
    if (choice.ListNo >= kFullList && choice.ListNo <= kScanList) {
        cw.ListNo = choice.ListNo;
        cw.ListTitle = choice.Text;
    } else {
        cw.ListNo = kFullList;
        cw.ListTitle = first.Text;
    }
    cw.ListChosen = true;
    // ListPos 0 drops the position held in the previous list.
    cw.ListPos = 0;
}

}  // namespace vorn
