#pragma once
// What the volume and parabolic scans share: the start their window's checks
// leave, the walk over the shares of ChtData that lists the hits and keeps
// them as chart list Z, the closing message and the printed list.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "scans/ChartScanCriteria.h"
#include "scans/ScanListPrint.h"
#include "scans/ScanWalk.h"

namespace vorn {

class FileSystem;

// "Scan Charts" as the checks leave it: the message, caption and box of the
// first check that failed ("" when the scan may run), else the criteria.
template <class Criteria, class Box>
struct ListScanCheck {
    std::string message, caption;  // "" when the scan may run
    Box focus = Box::None;
    Criteria criteria;

    ListScanCheck& Refuse(const char* why, const char* title, Box box) {
        message = why;
        caption = title;
        focus = box;
        return *this;
    }
    // "By closing price range" (see ListScanPriceRange) into `on`, `min` and
    // `max`; false, refused with the focus on the highest price, when invalid.
    bool TakePriceRange(std::string_view minText, std::string_view maxText, bool& on, float& min,
                        float& max) {
        const std::optional<PriceBounds> range = ListScanPriceRange(minText, maxText);
        if (!range) {
            Refuse("Price values invalid", "Closing Price Range", Box::MaxPrice);
            return false;
        }
        min = range->min;
        max = range->max;
        on = true;
        return true;
    }
    // "Check only Industry Class" (see ListScanClassId) into `on` and `id`;
    // false, refused with the focus on the class box, when invalid.
    bool TakeClassId(std::string_view text, bool& on, std::string& id) {
        const std::optional<std::string> taken = ListScanClassId(text);
        if (!taken) {
            Refuse("Industry Class invalid", "Industry Class", Box::IndClassId);
            return false;
        }
        id = *taken;
        on = true;
        return true;
    }
};

// The name-record filters and the price range of a list scan.
struct ShareFilter {
    std::optional<std::string> classId;  // a class or, ending in "0", a family
    std::optional<std::int16_t> category;
    bool skipWarrants = false;              // a code of 6 characters is a warrant
    std::optional<PriceBounds> priceRange;  // of the last close
};

struct ListScanOutcome : WalkResult {
    std::vector<std::string> lines;  // the hits, as the window's list holds them
};

// One share that passed the filters: its name record and the last records of
// its price file (`tail`, of `count` in all) with the last close; gives the
// share's line in the list, or nothing.
using ShareTest = std::function<std::optional<std::string>(
    const NameRecord& r, std::string_view tail, std::int32_t count, float lastClose)>;

// The walk over the shares (record type 4) of ChtData that pass `filter`,
// each tested on the last `wanted` records of its price file, in name-file
// order. Chart list Z (`listZ`) is replaced at the end with the shares
// listed (empty without any), before the walk's menus are given back.
ListScanOutcome RunListScan(ScanWalk& walk, const FileSystem& fs, const std::string& listZ,
                            const ShareFilter& filter, std::int32_t wanted, const ShareTest& test);

// What tells one list scan's hit list, closing message and printed list from
// another's.
struct ListScanLook {
    std::vector<std::string> columns;  // the headings of the hit list
    std::string listTitle;             // above the hit list
    std::string caption;               // of the closing message
    std::string found;                 // the closing message when there are hits
    ScanListLayout print;              // the printed list
};

// The message that ends a run: how far a cancelled run went, `found` or "No
// records for the criteria selected were found", the files passed over.
std::string ListScanEndMessage(const ListScanOutcome& outcome, const ListScanLook& look);

}  // namespace vorn
