/*
 * Turns the stored comma list into one optional width per column, and rounds and joins widths for
 * storing.
 */
#include "common/ColumnWidths.h"

#include "platform/Errors.h"
#include "platform/Numbers.h"
#include "platform/Text.h"

namespace vorn {

std::vector<std::optional<double>> ParseColumnWidths(std::string_view stored, int columns) {
    if (RemoveBlanks(stored).empty()) return {};
    // A negative column count gives an empty list. Columns past the last part stay unset, and
    // parts past the last column are ignored: "1200,900" with 3 columns gives 1200, 900 and unset.
    std::vector<std::optional<double>> widths(static_cast<size_t>(std::max(columns, 0)));
    const std::vector<std::string> parts = Split(stored, ',');
    for (size_t c = 0; c < widths.size() && c < parts.size(); ++c) {
        try {
            const double v = Val(parts[c]);
            if (v > 0) widths[c] = CInt(v);
        } catch (const VbError&) {
            // a width that is no 16-bit number leaves the column as it is
        }
    }
    return widths;
}

std::string FormatColumnWidths(const std::vector<double>& widths) {
    std::string s;
    for (size_t c = 0; c < widths.size(); ++c) {
        if (c > 0) s += ',';
        s += std::to_string(static_cast<long long>(RoundHalfEven(widths[c])));
    }
    return s;
}

}  // namespace vorn
