#pragma once
// The question the list grids ask before Delete Rows.

#include <functional>
#include <string>

namespace vorn {

struct Context;

// Asks to delete rows first..last by their Rec texts (`recText` gives a
// row's): "Delete row 7 ?" for one row, "Delete items 3 to 5 ?" (the first
// and last Rec texts that are not blank) for several; "Delete Rows", OK and
// Cancel. A single row without a Rec text is refused with "Only transactions
// can be deleted" ("Delete Transaction"). True for OK.
bool ConfirmRowDeletion(Context& ctx, int first, int last,
                        const std::function<std::string(int row)>& recText);

}  // namespace vorn
