#pragma once
// The data service the program is set up for, stored under "Download"
// "DataService" as its number.

#include <cstdint>

namespace vorn {

// Any other stored number (0 at the first start) is no service.
enum class DataService : std::int16_t {
    None = 0,
    OwnMainFiles = 1,  // the own service, main files only
    Bourse = 2,        // Bourse data via the internet
    WholeMarket = 3,   // the own service, the whole market in per-market folders
    Internet = 4,      // other internet data
    Eis = 5,           // EIS data
};

inline DataService DataServiceOf(int stored) {
    return static_cast<DataService>(stored);
}

// The own service, in either form: bulletins, security details, snapshots.
inline bool IsOwnService(DataService s) {
    return s == DataService::OwnMainFiles || s == DataService::WholeMarket;
}

// The services whose update may be kept to the update list's codes.
inline bool MayKeepToUpdateList(DataService s) {
    return s >= DataService::Bourse && s <= DataService::Eis;
}

}  // namespace vorn
