#pragma once
// The parabolic break scan: shares whose parabolic stop-and-reverse trend,
// as its computation labels the last three records, changed within them and
// now points the way the user asked. The hits are listed and stored as chart
// list Z at the end of the run.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "scans/ListScan.h"

namespace vorn {

struct Context;

// The window's boxes, in their starting state.
struct Scan3Selections {
    bool priceRange = false;  // "By closing price range"
    std::string minPrice = "0.005", maxPrice = "1.00";
    bool category = false;  // "Check only Category"
    std::string categoryNo;
    bool indClass = false;  // "Check only Industry Class"
    std::string indClassId;
    bool up = false, down = false;  // "Look for break UP", "Look for break DOWN"
    bool skipWarrants = false;      // "Do not check Warrants"

    bool operator==(const Scan3Selections&) const = default;
};

enum class BreakDirection { None, Up, Down, Both };

struct Scan3Criteria {
    bool PriceRangeOn = false, CategoryOn = false, ClassOn = false;
    float MinPrice = 0, MaxPrice = 0;
    std::int16_t CategoryNo = 0;
    std::string ClassId;  // "000" form
    BreakDirection Direction = BreakDirection::None;
    bool SkipWarrants = false;
};

enum class Scan3Box { None, MaxPrice, CategoryNo, IndClassId };

// "Scan Charts": the checks in order; the first that fails gives its message,
// caption and focus (a lowest price of 0 or less is taken as 0.005; a
// category from 0 to below 100).
using Scan3Check = ListScanCheck<Scan3Criteria, Scan3Box>;
Scan3Check CheckScan3Selections(const Scan3Selections& s);

// "Scan3_Other": ten fields; read back, check boxes only from 0 or 1, prices
// shown "0.00#", a missing field empties its box.
std::string FormatScan3Other(const Scan3Selections& s);
void ApplyScan3Other(std::string_view stored, Scan3Selections& s);

// The acceleration factor after one more step: 0.02 more (in double
// precision, stored as a single) while it is below 0.18 as a single, so it
// runs 0.02, 0.04, ... 0.17999999, then 0.19999999 and stays.
float NextAccelFactor(float factor);

// The stop-and-reverse computation over the last records of a price file of
// `count` records (`tail` holds records count - held + 1 to count, at most
// the last 101): the trend letters ('U', 'D', or ' ' when none was stored)
// that it gives the last three records, in order; nothing when the seed fixes
// no trend or no letter is stored.
std::optional<std::array<char, 3>> ParabolicLetters(std::string_view tail, std::int32_t count);

// The break the letters show for the direction asked: "UP", "DOWN" or "".
std::string BreakOf(const std::array<char, 3>& letters, BreakDirection direction);

// The hits: code (6 characters), TAB, last close, TAB, "UP"/"DOWN".
using ParabolicOutcome = ListScanOutcome;

// The run over ChtData (shares only); list Z is replaced at the end with the
// hits (empty without any). Nothing happens for the direction None.
ParabolicOutcome RunParabolicScan(Context& ctx, const Scan3Criteria& c);

// The hit list, the closing message (caption " Chart Scan 3") and the
// printed list ("CHART SCAN 3 DATA", two hits a line), as the volume scan's.
const ListScanLook& ParabolicScanLook();

}  // namespace vorn
