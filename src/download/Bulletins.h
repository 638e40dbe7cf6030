#pragma once
// The bulletin step of the own service's update: the downloaded day's
// bulletins in the download In folder, each taken once, filtered line by
// line into the maintenance list "Adjust.Lst".

#include <string>

namespace vorn {

struct Context;
class FileSystem;
class IUpdateStatus;
class UnfinishedDay;

// What the line steps need besides the line.
struct BulletinFilter {
    std::string stem;           // the day, DDMMMYY: the new tag of listed stocks
    bool listOptions = false;   // option items are listed
    bool noWarrants = false;    // warrant items are dropped
    bool noShortNames = false;  // NI items are dropped
    int divs = 0;               // DI items: 1 dropped, 2 flag Y, 4 flag D, else N
};

enum class BulletinLineFate { Written, Dropped, UnusableCode };

struct BulletinLine {
    BulletinLineFate fate = BulletinLineFate::Written;
    std::string text;  // the line as written (when Written)
};

// Runs the line steps on one bulletin line (without its line end). A line
// whose code (field 2; an NC item's new code, field 7) is not blank and
// cannot name a file is refused as UnusableCode.
BulletinLine RewriteBulletinLine(const std::string& line, const BulletinFilter& filter);

// Whether option items are listed: not when the options folder is the
// default data folder, else only when its "Names.Dat" holds more than 10
// records; any failure means not listed.
bool OptionItemsListed(const FileSystem& fs, const std::string& optionsFolder);

// What the bulletin step did.
struct BulletinStep {
    int unusable = 0;    // lines refused for an unusable code
    std::string failed;  // the file a failure left unwritten, named for the user; "" when none
};

// The bulletin step for the day `stem` into folder + "Adjust.Lst": each
// bulletin not yet copied to the Out folder is read whole and filtered in
// memory; the list as it is to be with its items is recorded in the day's
// mark, the list rewritten with them, and only then the bulletin copied to
// the Out folder. A bulletin whose list state the mark holds already (an
// update ended before its copy) has its items in: it is only copied. Sets
// ctx.download.AdjustItemsAdded when items are in. A file error ends the
// step, naming the file; what was taken stays, and the rest is taken by the
// next update of the day.
BulletinStep UpdateAdjustmentsList(Context& ctx, IUpdateStatus& status, const std::string& folder,
                                   const std::string& stem, UnfinishedDay& mark);

}  // namespace vorn
