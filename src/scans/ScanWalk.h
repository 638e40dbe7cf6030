#pragma once
// The walk every chart scan makes: the main menus locked, the busy pointer
// and the progress box ("Checking Data - WAIT", the code in hand) while it
// goes; the name file of ChtData read once, in record order; the price files
// found through one folder listing, each read once, read-only, only its last
// records. A missing price file is passed over, never created; one that
// cannot be read is named and passed over. A Cancel of the progress box is
// noticed between two securities.

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "datafiles/Records.h"

namespace vorn {

struct Context;

// How a walk ended.
struct WalkResult {
    bool cancelled = false;
    std::int32_t examined = 0, total = 0;  // name records gone through, of all
    std::vector<std::string> unreadable;   // price files passed over
};

class ScanWalk {
public:
    enum class Menus { Main, All };  // which menus the walk locks
    ScanWalk(Context& ctx, Menus menus);
    ~ScanWalk();
    ScanWalk(const ScanWalk&) = delete;
    ScanWalk& operator=(const ScanWalk&) = delete;

    // The next name record into `r` (its number in `recNo`); false after the
    // last one or when the user cancelled.
    bool Next(NameRecord& r, std::int32_t& recNo);
    // Shows the record in hand in the progress box.
    void Show(std::int32_t recNo, const NameRecord& r);
    // The last min(count, wanted) records of the security's price file into
    // `tail`, its record count into `count`; false when it has no price file,
    // fewer than 2 records, or cannot be read (then named in the result).
    bool Tail(const NameRecord& r, std::int32_t wanted, std::string& tail, std::int32_t& count);

    WalkResult result;

private:
    Context& ctx_;
    std::string names_;
    std::unordered_map<std::string, std::string> files_;  // upper case -> name
};

// The lines a scan's end message starts and ends with: how far a cancelled
// walk went ("" unless cancelled), and the price files passed over ("" when
// none).
std::string CancelledNote(const WalkResult& w);
std::string UnreadableNote(const WalkResult& w);

}  // namespace vorn
