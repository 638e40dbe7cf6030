/*
 * Drives the second-chart chooser. Load reads the chosen chart list, or uses the whole name file
 * when none is chosen, and shows the entry at ListPos. NextEntry and PreviousEntry step through
 * the entries with wrap-around. ReadEntry fills the context's NameRec from ListPos, and ShowEntry
 * then publishes its code and data file, so the two are called as a pair. CodeFound, set by
 * NextEntry and by a successful search, lets Ok skip searching for a typed Code. Ok and Close
 * unload through the caller's callback before the chart window acts.
 */
#include "chartwin/SecondChart.h"

#include "chartwin/ChartStepping.h"
#include "common/ChartWindow.h"
#include "common/Context.h"
#include "datafiles/ChartLists.h"
#include "datafiles/NameFile.h"
#include "platform/Text.h"

namespace vorn {

namespace {

// The list's name in the empty-list message.
std::string ListCaption(std::int16_t listNo) {
    if (listNo == kScanList) return " ex Chart Scan";
    return std::string(" Chart List ") + ChartListLetter(listNo - 2);
}

}  // namespace

SecondChart::SecondChart(Context& ctx) : ctx_(ctx) {}

void SecondChart::Load() {
    auto& cw = ctx_.chartwin;
    CodeFound = false;
    FolderShown = ctx_.shell.Service() == DataService::WholeMarket;
    if (cw.ListNo != kFullList) {
        ReadChartList(ctx_.fs(), ListFilePath(ctx_, cw.ListNo), list_);
        ctx_.data.ListCount = static_cast<std::int16_t>(list_.size());
        // An empty list beeps, warns and falls back to the full list, so the names read below
        // serve that list.
        if (ctx_.data.ListCount < 1) {
            ctx_.messages().Beep();
            ctx_.messages().MsgBox(
                " There are no records in list" + ListCaption(cw.ListNo) + " for this folder.",
                mb::OKOnly, std::string("Chart Lists"));
            cw.ListNo = kFullList;
        }
    }
    ReadChartNames(ctx_, nameBytes_);
    // A ListPos outside 1 to the entry count restarts at 1.
    if (cw.ListPos < 1 || cw.ListPos > ListEntryCount(ctx_)) cw.ListPos = 1;
    if (ListEntryCount(ctx_) < 1) return;  // nothing to show: OK finds nothing
    ReadEntry();
    ShowEntry();
}

void SecondChart::ReadEntry() {
    auto& cw = ctx_.chartwin;
    NameRecord& rec = ctx_.data.NameRec;
    std::int32_t recNo = cw.ListPos;
    if (cw.ListNo != kFullList) {
        // ListPos counts from 1. The list entry is resolved to a record number in the name file,
        // and 0 means not found.
        cw.ChartListRec = list_[static_cast<size_t>(cw.ListPos - 1)];
        recNo = ResolveListEntry(nameBytes_, cw.ChartListRec);
        if (recNo == 0) {
            // The code is no longer in the name file: it shows, but cannot be drawn.
            rec = NameRecord{};
            rec.Code = PadField(Trim(cw.ChartListRec.Code), kNameCodeWidth);
            return;
        }
    }
    DecodeChartName(nameBytes_, recNo, rec);
}

void SecondChart::ShowEntry() {
    const std::string& code = ctx_.data.NameRec.Code;
    ctx_.chart.DataFile = ChartDataFile(code);
    Code = code;
}

void SecondChart::NextEntry() {
    auto& pos = ctx_.chartwin.ListPos;
    const std::int32_t count = ListEntryCount(ctx_);
    if (count < 1) return;
    // Stepping past the last entry wraps to the first with a beep; for example, a count of 5 takes
    // position 5 to 1.
    if (++pos > count) {
        pos = 1;
        ctx_.messages().Beep();
    }
    ReadEntry();
    ShowEntry();
    // Only forward steps mark the code as found; PreviousEntry leaves CodeFound as it was.
    CodeFound = true;
}

void SecondChart::PreviousEntry() {
    auto& pos = ctx_.chartwin.ListPos;
    const std::int32_t count = ListEntryCount(ctx_);
    if (count < 1) return;
    if (--pos < 1) {
        // Stepping back before the first entry wraps to the last with a beep.
        pos = static_cast<std::int16_t>(count);
        ctx_.messages().Beep();
    }
    ReadEntry();
    ShowEntry();
}

bool SecondChart::FindThisCode() {
    auto& cw = ctx_.chartwin;
    const std::string code = UCase(Code);
    // A code is at most six characters: a longer one is in no list.
    if (!Trim(code).empty() && code.size() <= static_cast<size_t>(kNameCodeWidth)) {
        const std::string wanted = PadField(code, kNameCodeWidth);
        const std::int32_t count = ListEntryCount(ctx_);
        // Each entry is read in order, leaving ListPos at the match. When none matches, ListPos
        // and NameRec stay at the last entry.
        for (std::int32_t i = 1; i <= count; ++i) {
            cw.ListPos = static_cast<std::int16_t>(i);
            ReadEntry();
            if (UCase(ctx_.data.NameRec.Code) == wanted) {  // any case, as price files
                ShowEntry();
                CodeFound = true;
                return true;
            }
        }
    }
    ctx_.messages().MsgBox("No record on file for that code", mb::OKOnly,
                           std::string("Chart Selection"));
    CodeFound = false;
    return false;
}

bool SecondChart::Ok(const std::function<void()>& unload) {
    auto& cw = ctx_.chartwin;
    if (!CodeFound && !FindThisCode()) return false;
    // Record types ordered below Share turn a bar or candlestick choice into a line chart.
    if ((cw.ChartType == ChartKind::Bar || cw.ChartType == ChartKind::Candlestick) &&
        ctx_.data.NameRec.Type() < RecordType::Share)
        cw.ChartType = ChartKind::Line;
    --cw.ListPos;
    cw.RecordingOff = false;
    // The dialog is unloaded before the chart window is asked to draw.
    unload();
    if (IChartWindow* w = cw.Window) w->ShowNext();
    return true;
}

void SecondChart::Close(const std::function<void()>& unload) {
    auto& cw = ctx_.chartwin;
    // Close clears every split-screen setting, then draws the price chart alone.
    cw.SplitScreen = false;
    cw.SplitScreenOn = false;
    cw.SplitHalf = 0;
    unload();
    if (IChartWindow* w = cw.Window) w->DrawPriceChart();
}

}  // namespace vorn
