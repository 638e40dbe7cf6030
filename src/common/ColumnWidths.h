#pragma once
// Grid column widths kept in the user store: whole numbers of twips joined
// by commas, one a column from column 1.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vorn {

// The widths of columns 1 to `columns` in a stored value: part c (split at
// every comma) sets column c when its leading number is above 0 and rounds
// to a 16-bit whole number; other columns keep their width (nothing). An
// empty value (blanks aside) gives an empty list: no width is stored.
std::vector<std::optional<double>> ParseColumnWidths(std::string_view stored, int columns);

// The widths rounded to whole numbers (halves to even) and joined by commas.
std::string FormatColumnWidths(const std::vector<double>& widths);

}  // namespace vorn
