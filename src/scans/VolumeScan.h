#pragma once
// The volume scan: shares whose last close lies in a range (test A), whose
// last volume rose a percentage over the average of the days before it (B),
// or whose last close moved a percentage (C), the chosen tests together. The
// hits are listed, stored as chart list Z and written to "ChtScan2.txt" in
// the data folder, both once at the end of the run.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "scans/ListScan.h"

namespace vorn {

struct Context;

// The window's boxes, in their starting state.
struct Scan2Selections {
    bool priceRange = false;  // "By closing price range"
    std::string minPrice = "0.005", maxPrice = "1.00";
    bool volume = false;  // "By increases in volume"
    std::string volumePct = "600", avgDays = "25";
    bool change = false;  // "By +/- in price %"
    std::string changePct = "10";
    bool indClass = false;  // "Check only Industry Class"
    std::string indClassId;
    bool skipWarrants = false;  // "Do not check warrants"

    bool operator==(const Scan2Selections&) const = default;
};

struct Scan2Criteria {
    bool PriceRangeOn = false, VolumeOn = false, ChangeOn = false, IndClassOn = false;
    std::string IndClassId;  // "000" form
    float MinPrice = 0, MaxPrice = 0, VolumePct = 0, ChangePct = 0;
    std::int16_t AvgDays = 0;
    std::string CriteriaCode;  // the tests chosen: "A", "B", "C", "AB", ... "ABC"
    bool SkipWarrants = false;
};

// The box a refused start sends the focus to.
enum class Scan2Box { None, MaxPrice, VolumePct, ChangePct, IndClassId };

// "Scan Charts": the checks in order; the first that fails gives its message,
// caption and focus. A lowest price of 0 or less is taken as 0.005; the
// average days are rounded (halves to even) and held to 16 bits.
using Scan2Check = ListScanCheck<Scan2Criteria, Scan2Box>;
Scan2Check CheckScan2Selections(const Scan2Selections& s);

// "Scan2_Other": the twelve fields (the price change box twice); read back,
// fields 1 to 11, check boxes only from 0 or 1, prices shown "0.00#".
std::string FormatScan2Other(const Scan2Selections& s);
void ApplyScan2Other(std::string_view stored, Scan2Selections& s);

// The average volume of the n days before the last of a price file of
// `count` records whose last records `tail` holds (n = days when the file has
// days + 3 records, else 1); 0 when the file is too short (two or three
// records). Summed in 64 bits, rounded halves to even.
std::int32_t AverageVolume(std::string_view tail, std::int32_t count, std::int16_t days);

// Test B: the last volume at least average x (1 + pct / 100); the excess
// (rounded) or nothing.
std::optional<std::int32_t> VolumeExcess(std::int32_t lastVolume, std::int32_t average, float pct);

// Test C: the change of the last close against the previous in whole percent
// when it reaches pct either way; nothing for a close of 0 or no move.
std::optional<std::int32_t> PriceChange(float previousClose, float lastClose, float pct);

// One hit as the list holds it: code (6 characters), TAB, last close
// ("####.00"), TAB, volume excess (" 1"; " " for 0), TAB, change (" 10%",
// "-10%"; "" when test C is not chosen).
std::string VolumeHitLine(std::string_view code6, float lastClose, std::int32_t excess,
                          const std::optional<std::int32_t>& change);
// One line of "ChtScan2.txt" (without its CR LF): code, industry class, last
// close and name in zones of 14 columns.
std::string VolumeTextLine(std::string_view code6, std::string_view indClass, float lastClose,
                           std::string_view name);

using VolumeOutcome = ListScanOutcome;

// The run over ChtData (shares only, record type 4): the main menus locked,
// the busy pointer and the progress box while it goes; a Cancel noticed
// between two shares keeps the hits so far. List Z and "ChtScan2.txt" are
// replaced at the end with the hits (empty without any).
VolumeOutcome RunVolumeScan(Context& ctx, const Scan2Criteria& c);

// The hit list, the closing message (caption " Chart Scan 2") and the
// printed list: one copy as one document, "CHART SCAN 2 DATA      Page   n",
// the headings, and two hits a line (left set, right set).
const ListScanLook& VolumeScanLook();

}  // namespace vorn
