#pragma once
// The chart settings kept per security in its name record: the fixed price
// range of its chart with the point-and-figure increment (the Scales
// dialog) and the widths of its percentage bands (the ChtBands dialog). Both
// work on the current security (NameRec) and write its one name record in
// place, changing only their own fields.
//
// ScalesEditor and BandsEditor hold what their window shows and run its
// events without a toolkit: the window copies its boxes in before an event
// and shows the state again after it.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "chartsettings/SettingsEntry.h"

namespace vorn {

struct Context;

// The highest and lowest price of a price file's bytes, from the start
// values -100000 and 100000 (compared as singles). A record whose High (or
// Low) is 0, and every record when `closesOnly` (an advance/decline
// series), counts its Close instead; a Close of 0 never counts as a low.
struct PriceRange {
    float High = -100000.0f;
    float Low = 100000.0f;
};
PriceRange ScanPriceRange(std::string_view priceBytes, bool closesOnly);

// Writes fields of the current security's name record in the name file of
// ChtData. The record is the one the chosen list points at (ListPos of the
// full list, the last chart-list entry's record number otherwise) when it
// holds NameRec's code, else the first record that does. `change` writes
// the fields into the stored bytes; NameRec then holds the record as
// written. A code the name file does not hold, or a failed write, is
// reported titled `title`; false then.
bool WriteChartFields(Context& ctx, const std::string& title,
                      const std::function<void(char*)>& change);

// "Change Scales for " and the code: the chart base, ceiling and
// point-and-figure increment, with the highest and lowest price on file as
// a guide.
class ScalesEditor {
public:
    explicit ScalesEditor(Context& ctx) : ctx_(ctx) {}

    std::string Caption;
    std::string BaseText, CeilingText,
        IncrementText;        // "Chart Base", "Chart Ceiling", "P/F Increment"
    std::string HighLowText;  // "HIGH  2.45    LOW  1.2"
    DialogExit Exit;

    // Fills the boxes from NameRec and scans the price file in one read (a
    // missing file counts as empty and is not created).
    void Open();
    // OK: writes Base, Top and PFInc from the leading numbers of the boxes
    // (a number beyond the single range keeps the stored value) and
    // Reserved 0.05; closes. With the full list at position 0 the position
    // becomes 1 first.
    void Save();
    // Close: nothing is written.
    void Cancel() { Exit.Close(false); }

private:
    Context& ctx_;
};

inline const char* const kBandsTitle = "Bands";
inline const char* const kBandsRangeMessage = "Values must be between 0 - 100";

// "Percentage Bands": the widths of the bands above and below the average.
class BandsEditor {
public:
    explicit BandsEditor(Context& ctx) : ctx_(ctx) {}

    std::string AboveText, BelowText;  // "% Above", "% Below"
    DialogExit Exit;

    // Shows each stored width that lies in 1 to 100; one outside it shows 5
    // when the other is outside too, else 0.
    void Open();
    // OK: both numbers from 0 to 100, else the message and the dialog stays
    // open. PctAbove and PctBelow take the whole numbers (halves to even)
    // and are written; closes.
    void Save();
    void Cancel() { Exit.Close(false); }

private:
    Context& ctx_;
};

}  // namespace vorn
