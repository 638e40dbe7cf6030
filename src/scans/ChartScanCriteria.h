#pragma once
// The chart scan's criteria: the selections as the window holds them, the
// checks Proceed makes before a scan may run, the criteria record the scan
// reads, and the two values the window keeps in the user store (the grid's
// column widths "Scan1_Form" and the criteria "Scan1_Other").

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "oscillators/ScanSignals.h"
#include "platform/Text.h"

namespace vorn {

struct ChartSettingsState;

// The window's check boxes and entry boxes, in their starting state.
struct Scan1Selections {
    bool priceRange = true;  // "By closing price range"
    std::string minPrice = "0.50", maxPrice = "5.00";
    bool rise = true;  // "Percentage Rise"
    std::string risePct = "10";
    bool fall = false;  // "Percentage Fall"
    std::string fallPct = "10";
    bool category = false;  // "Check only Category "
    std::string categoryNo = "0";
    bool indClass = false;  // "Check only Industry Class "
    std::string indClassId;
    bool skipWarrants = false;  // "Do not check warrants"
    // Stochastic, Williams %R, Rate of Change, Momentum, RSI.
    bool stoch = false, wms = false, roc = false, mom = false, rsi = false;
    SignalKinds kinds;  // "Notify": OB, Cut OB, OS, Cut OS

    bool operator==(const Scan1Selections&) const = default;
};

// The oscillator periods the scan uses (the daily chart settings).
struct ScanPeriods {
    std::int16_t StochK = 0, WmsA = 0, RocA = 0, RocP = 0, MMA = 0, RsiP = 0;
};
ScanPeriods ScanPeriodsOf(const ChartSettingsState& cs);

// What the scan looks for, filled by Proceed.
struct ScanCriteria {
    bool RiseOn = false, FallOn = false;
    bool StochOn = false, WmsOn = false, RocOn = false, MomOn = false, RsiOn = false;
    bool PriceRangeOn = false, CategoryOn = false, IndClassOn = false;
    std::int16_t CategoryNo = 0, RisePct = 0, FallPct = 0;
    float MinPrice = 0, MaxPrice = 0;
    SignalKinds Kinds;
    std::string IndClassId;
    bool SkipWarrants = false;

    bool AnyOscillator() const { return StochOn || WmsOn || RocOn || MomOn || RsiOn; }
};

// The box a refused selection sends the focus to.
enum class ScanBox { None, MinPrice, MaxPrice, RisePct, FallPct, CategoryNo, IndClassId };

// Proceed's checks in order; the first that fails gives its message (shown
// under "Analysis") and focus. An oscillator is refused when a period it
// uses is 0 (Rate of Change: its average period or its period); of several,
// the last is named.
struct ProceedCheck {
    std::string message;  // "" when the scan may run
    ScanBox focus = ScanBox::None;
    ScanCriteria criteria;
};
ProceedCheck CheckScanSelections(const Scan1Selections& s, const ScanPeriods& periods);

// A stored value split at its commas into at most 20 fields (characters of
// a 21st or later field are dropped); a comma typed into a box therefore
// splits its field.
std::vector<std::string> SplitStoredValue(std::string_view stored);

// A check box in a stored value: " 1" ticked, " 0" clear; read back, a
// field of 0 or 1 (a whole number), else nothing (the box keeps its state).
std::string StoredCheck(bool ticked);
std::optional<bool> StoredCheckValue(std::string_view field);

// A price shown "0.00#": 5 as "5.00", 0.125 as "0.125"; text that is not a
// number stays as it is.
std::string FormatPriceBox(std::string_view text);

// One field of a scan window's stored criteria, in field order: a check box
// (" 1" / " 0"), a text box (trimmed) or a price box (shown "0.00#" when read
// back). A field kept for older readers is written but not read back.
template <class S>
struct StoredBox {
    bool S::*check = nullptr;
    std::string S::*text = nullptr;
    bool price = false;
    bool writtenOnly = false;
};

// The boxes' fields joined by commas.
template <class S>
std::string FormatStoredBoxes(const S& s, std::span<const StoredBox<S>> boxes) {
    std::string out;
    for (size_t i = 0; i < boxes.size(); ++i) {
        if (i > 0) out += ",";
        out += boxes[i].check ? StoredCheck(s.*boxes[i].check) : Trim(s.*boxes[i].text);
    }
    return out;
}

// Applies a stored value (split by SplitStoredValue; a missing field is
// empty) to the boxes: a check box takes a field of 0 or 1 (anything else
// leaves it), a price box shows its field "0.00#", a text box takes its
// field as stored (an empty field empties the box). A blank value changes
// nothing.
template <class S>
void ApplyStoredBoxes(std::string_view stored, S& s, std::span<const StoredBox<S>> boxes) {
    if (Trim(stored).empty()) return;
    const std::vector<std::string> f = SplitStoredValue(stored);
    for (size_t i = 0; i < boxes.size(); ++i) {
        const StoredBox<S>& b = boxes[i];
        if (b.writtenOnly) continue;
        const std::string field = i < f.size() ? f[i] : std::string();
        if (!b.check)
            s.*b.text = b.price ? FormatPriceBox(field) : field;
        else if (const std::optional<bool> v = StoredCheckValue(field))
            s.*b.check = *v;
    }
}

// "Scan1_Other": price range, lowest, highest, rise, rise %, fall, fall %,
// category, category number, skip warrants, and the category number again
// (not read back). The starting state gives
// " 1,0.50,5.00, 1,10, 0,10, 0,0, 0,0". The industry class and the
// oscillators are not stored.
std::string FormatScan1Other(const Scan1Selections& s);
void ApplyScan1Other(std::string_view stored, Scan1Selections& s);

// The industry class box when the focus leaves it: a number is written
// "000" (7 gives "007", 10.6 "011"); blank text stays; anything else is
// refused (nothing).
std::optional<std::string> FormatClassBox(std::string_view text);

// The closing-price range of the volume and parabolic scans, from the
// leading numbers of the boxes: a lowest price of 0 or less is taken as
// 0.005; nothing when the highest is 0 or below the lowest.
struct PriceBounds {
    float min = 0, max = 0;
};
std::optional<PriceBounds> ListScanPriceRange(std::string_view minText, std::string_view maxText);
// An industry class Id as those scans take it: a number, "000"; nothing for
// a blank box or one that is no number.
std::optional<std::string> ListScanClassId(std::string_view text);

// "Scan1_Form": the widths of the nine grid columns as whole numbers.
inline constexpr int kScanColumns = 9;
using ScanColumnWidths = std::array<std::optional<double>, kScanColumns>;
// Stored as whole numbers joined by commas (FormatColumnWidths). The widths
// a stored value sets; each column whose field is not a width
// above 0 keeps its own. A blank value sets every column to `defaultWidth`.
ScanColumnWidths ParseScan1Form(std::string_view stored, double defaultWidth);
// The default width of a column: the grid's width less 2.5 %, over 8.
double DefaultScanColumnWidth(double gridWidth);

}  // namespace vorn
