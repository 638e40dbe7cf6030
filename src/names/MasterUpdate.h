#pragma once
// Filling the name grid's rows from the master list (the window ExMaster,
// "Update Name File from VORN Master List"): for each row's code the master
// list's type, category, industry class, name and other details go into the
// row's cells; an item the user protects is written only into an empty cell.
// The name file itself changes only when the grid is saved.

#include <array>
#include <string>

namespace vorn {

struct Context;
class INameGrid;

// The five protections in the order type, category, class, name, details.
struct MasterKeep {
    std::array<bool, 5> keep{};
    bool Any() const { return keep[0] || keep[1] || keep[2] || keep[3] || keep[4]; }
    bool All() const { return keep[0] && keep[1] && keep[2] && keep[3] && keep[4]; }
    // "1" for a protected, "0" for an unprotected item, in the order above.
    std::string KeepMask() const;
};

enum class MasterUpdateEnd {
    Done,             // every row gone through
    NoMasterList,     // the list (or its table) is missing: reported, the grid untouched
    Problem           // "There is a problem with the Master list": cells written so far stay
};

// The update run of "Update": reads the index and the master list once, then
// writes each row's cells by the rules of the five items; the grid's
// progress bar follows the rows. Reports its own failures.
MasterUpdateEnd UpdateNamesFromMaster(Context& ctx, INameGrid& grid, const MasterKeep& keep);

// The message shown when the master list is missing, naming the missing file.
std::string NoMasterListText(const Context& ctx, const std::string& missingFile);

}  // namespace vorn
