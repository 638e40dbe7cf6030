#pragma once
// "Code Changed - Combine Files": moving a security's price history from its
// old code to its new one. Only the old code has a price file: the file is
// renamed. Both have one: the two histories are merged in date order into the
// new code's file and the old file goes. Either way the first name entry of
// the old code takes the new code. Chart lists, notes and the download main
// file are left as they are.

#include <functional>
#include <string>

namespace vorn {

struct Context;

// The explanation the window shows when it opens.
std::string CodeChangeExplanation();

// Which entry box the window puts the focus in after a change request.
enum class CodeChangeFocus { None, OldCode, NewCode };

// The records of two price files' bytes merged by date (each file in date
// order): a date both hold keeps the record of `kept`; `duplicates` receives
// how many dates did.
std::string MergePriceHistories(const std::string& other, const std::string& kept,
                                int* duplicates = nullptr);

// "CHANGE/COMBINE": checks the two typed codes and renames or combines in
// ChtData, reporting through message boxes and `status` (the status line).
// Blank codes, codes of more than 6 characters or that cannot be file names,
// codes that come to the same price file and a missing old file are refused
// with nothing changed; without a file for the new code the user is asked
// first. The steps run files first, the name entry last; a failed step is
// named in a message and the same change run again finishes the work (a
// missing old file whose history the new file holds while the name file
// still has the old code's entry: the entry is renamed). Returns where the
// focus goes.
CodeChangeFocus ChangeCode(Context& ctx, const std::string& oldTyped, const std::string& newTyped,
                           const std::function<void(const std::string&)>& status);

}  // namespace vorn
