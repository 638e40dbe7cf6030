#pragma once
// The chart scroll dialog's working part: a horizontal bar whose position p
// stands for record p of the current price file, the date of that record
// beside it, and OK, which makes that date the chart's finish date (the last
// position removes the limit). The chart window loads the dates and shows
// the dialog; the dialog stays loaded, and keeps its bar, while the chart
// window is open.

#include <cstdint>
#include <string>
#include <vector>

namespace vorn {

struct Context;

class ChartScroll {
public:
    // HScroll1: its range and position.
    int Min = 1, Max = 1, Value = 1;
    // The date of every record of the price file as a number (position p at p - 1).
    std::vector<std::int32_t> ScrollDates;
    // Label1: the date of the position, "d/m/yy".
    std::string DateLabel;

    // The date of position p as the label shows it.
    std::string DateOf(int p) const;

    // The chart drawer sets the bar up for each chart: 1 to `last`, at `last`.
    void SetRange(Context& ctx, int last);
    // The bar moved (HScroll1_Change): the label follows unless the bar is
    // being set up.
    void Change(const Context& ctx, int value);
    // The thumb is dragged (HScroll1_Scroll): the label follows.
    void Scroll(int value);

    // Before the dialog shows (SetScrollBar): when the current price file or
    // its record count differs from what the bar holds, the dates are read
    // again and the bar put at the newest record, else the bar goes back to
    // the position taken last. False, after "Too few records to show scroll
    // bar", for a file of fewer than 101 records.
    bool Prepare(Context& ctx);

    // OK: the date of the position becomes the finish date and date limit;
    // the last position (the latest date) removes them.
    void OK(Context& ctx);
};

}  // namespace vorn
