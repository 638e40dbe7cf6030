#pragma once
// The package settings of the whole-market service (the window DLWizard,
// "Sets up VORN for package downloads "): the packages received, remembered
// in the per-user value "DLWiz", and the five folders the update puts each
// package's data in, written to "WMPaths.lst".

#include <array>
#include <string>

namespace vorn {

struct Context;

inline constexpr int kPackageCount = 6;
inline constexpr int kPackageFolderCount = 5;

using PackageTicks = std::array<bool, kPackageCount>;

extern const std::array<const char*, kPackageCount> kPackageTexts;

// A box ticked by the user (or from code): box 0 ("All ASX stocks,
// warrants") ticks 2 and clears 1; box 1 ("Top 500, Top 150") ticks 2, 3 and
// 4 and clears 0 and 5. Clearing a box, and the other boxes, change nothing.
void SetPackageTick(PackageTicks& ticks, int box, bool ticked);

// The ticks restored from "DLWiz": each character in turn ticks ("1") or
// clears its box, the rules applying as they go; a text that is not six
// characters clears all six.
PackageTicks TicksFromDLWiz(const std::string& flags);
// "1" for a ticked and "0" for a clear box, boxes 0 to 5.
std::string DLWizOf(const PackageTicks& ticks);

// Opening: reads "WMPaths.lst" into the folder values (a missing file leaves
// them as they were; lines not in the file are not changed) and returns the
// text of line 6 as read (empty when not read).
std::string LoadPackageFolders(Context& ctx);

// The five folder boxes filled from the folder values: box 0 equities, 1
// indices, 2 overseas, 3 futures, 4 options (trimmed).
std::array<std::string, kPackageFolderCount> PackageFolderBoxes(const Context& ctx);

// Save Settings: stores "DLWiz", takes the boxes into the folder values
// (refusing, with "Paths must be entered for all sections", at the first empty
// one), completes them with "\", offers to create the missing folders (a Yes
// creates every later one without asking), and writes "WMPaths.lst" with line
// 6 as read. True when written (the window then closes).
bool SavePackageSettings(Context& ctx, const PackageTicks& ticks,
                         const std::array<std::string, kPackageFolderCount>& boxes,
                         const std::string& line6);

}  // namespace vorn
