/*
 * Keeps the chart scroll dialog's bar, its date label and the record dates of the current price
 * file, and turns the bar's position into the chart window's finish date. Prepare runs before the
 * dialog shows and reads the dates again only when the price file or its record count has changed.
 * Change and Scroll keep the label in step with the bar, and OK writes or clears the finish date
 * in the shared chart-window state. ScrollBusy in that state marks the bar being set up: Change
 * then leaves the label alone and OK does nothing.
 */
#include "chartwin/ChartScroll.h"

#include "common/Context.h"
#include "common/Utilities.h"
#include "datafiles/PriceFile.h"
#include "datafiles/RecordIO.h"
#include "platform/Text.h"

namespace vorn {

namespace {

constexpr int kFewestRecords = 101;

// The date number's decimal digits, the form ShortDmy and LongDate are given here.
std::string YmdText(std::int32_t date) {
    return std::to_string(date);
}

// A stored date as a number; what is not a number counts as far as it goes.
std::int32_t DateNumber(std::string_view date) {
    // Spaces anywhere are skipped and the first other non-digit ends the number, so "12 34x9"
    // gives 1234 and an empty or blank field gives 0.
    std::int32_t n = 0;
    for (char c : date) {
        if (c == ' ') continue;
        if (c < '0' || c > '9') break;
        n = n * 10 + (c - '0');
    }
    return n;
}

}  // namespace

std::string ChartScroll::DateOf(int p) const {
    // Position p is 1-based; one outside the dates read gives an empty label.
    if (p < 1 || static_cast<size_t>(p) > ScrollDates.size()) return {};
    return ShortDmy(YmdText(ScrollDates[static_cast<size_t>(p - 1)]));
}

void ChartScroll::SetRange(Context& ctx, int last) {
    auto& cw = ctx.chartwin;
    // ScrollBusy is held around the range change, so Change leaves the label as it was.
    cw.ScrollBusy = true;
    Min = 1;
    Max = last;
    Change(ctx, last);
    cw.ScrollBusy = false;
}

void ChartScroll::Change(const Context& ctx, int value) {
    Value = value;
    if (!ctx.chartwin.ScrollBusy) DateLabel = DateOf(value);
}

void ChartScroll::Scroll(int value) {
    Value = value;
    DateLabel = DateOf(value);
}

bool ChartScroll::Prepare(Context& ctx) {
    auto& cw = ctx.chartwin;
    const std::string dataFile = Trim(ctx.chart.DataFile);
    // The dates are read again only for another price file, or when the bar's range no longer
    // matches the record count kept in the state.
    if (dataFile != cw.ScrollFile || Max != cw.RecordCount) {
        cw.ScrollBusy = true;
        // A code that cannot be a file name has no price file.
        const std::string fileName = PriceFileName(ctx.data.NameRec.Code);
        const std::string bytes = ReadFileOrEmpty(
            ctx.fs(), fileName.empty() ? "" : ctx.shell.ChtData + fileName, kPriceRecordLength);
        // Only whole records are counted: integer division drops a trailing part record.
        const auto count = static_cast<std::int16_t>(bytes.size() / kPriceRecordLength);
        cw.RecordCount = count;
        // RecordCount is stored before the check, so it holds the count even when the bar is
        // refused.
        if (count < kFewestRecords) {
            cw.ScrollBusy = false;
            ctx.messages().MsgBox("Too few records to show scroll bar", 0,
                                  std::string("Chart Scroll"));
            return false;
        }
        ScrollDates.resize(static_cast<size_t>(count));
        // Each date is cut from its record at the Date field's offset and width.
        for (size_t i = 0; i < ScrollDates.size(); ++i)
            ScrollDates[i] = DateNumber(std::string_view(bytes).substr(
                i * kPriceRecordLength + pricefield::Date, pricefield::DateWidth));
        Min = 1;
        Max = count;
        // Change runs while ScrollBusy is set and so leaves the label; it is set just below
        // instead, to the chart's shown price count when that lies within the file, else to the
        // newest record. Example: 250 records and PriceCount 180 put the bar at 250 and the label
        // on record 180.
        Change(ctx, count);
        const int shown = ctx.chart.Series.PriceCount;
        DateLabel = DateOf(shown >= 1 && shown <= count ? shown : count);
        cw.ScrollBusy = false;
    } else if (cw.ScrollPos > Min && cw.ScrollPos < Max) {
        Change(ctx, cw.ScrollPos);
    }
    return true;
}

void ChartScroll::OK(Context& ctx) {
    auto& cw = ctx.chartwin;
    // An OK while the bar is being set up is ignored.
    if (cw.ScrollBusy) return;
    const int p = Value;
    // The last position is the newest record: the limit is removed, and ScrollFile is cleared so
    // the next Prepare reads the dates again.
    if (p == cw.RecordCount) {
        cw.FinishDateSet = false;
        cw.ScrollFile.clear();
        cw.ScrollPos = 1;
        cw.ScrollLimitOn = false;
        return;
    }
    const std::string ymd = p >= 1 && static_cast<size_t>(p) <= ScrollDates.size()
                                ? YmdText(ScrollDates[static_cast<size_t>(p - 1)])
                                : std::string();
    const std::string dmy = LongDate(ymd);
    DateLabel = ShortDmy(ymd);
    // The finish date and the date limit take the same date, in long and in year-month-day form;
    // ScrollFile and ScrollPos let the next Prepare return the bar to this position without
    // reading the file.
    cw.FinishDateSet = true;
    cw.FinishDate = dmy;
    cw.DateLimit = dmy;
    cw.FinishDateYMD = ymd;
    cw.DateLimitYMD = ymd;
    cw.ScrollFile = Trim(ctx.chart.DataFile);
    cw.ScrollPos = static_cast<std::int16_t>(p);
}

}  // namespace vorn
