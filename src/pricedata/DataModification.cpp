/*
 * Scales the texts of selected price-grid cells by a factor of 10 or 100 and builds the dialog's
 * texts. ScaleGridRows walks the selected rows and hands each cell's text to ScaleCellText, which
 * sends a volume to whole-number arithmetic and a price to single arithmetic. Only texts that
 * changed are written back; a cell whose result would leave its range keeps its text. Such cells
 * are gathered into one beep at the end of the run. Only the grid's texts change here; no price
 * file is read or written.
 */
#include "pricedata/DataModification.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "common/Context.h"
#include "platform/Errors.h"
#include "platform/Numbers.h"

namespace vorn {

// Index 0 and any index outside 1 to 3 fall to the default, multiply by 10. In the option order x
// 10, x 100, / 10, / 100, index 2 divides by 10 and index 3 by 100.
ScaleFactor ScaleFactorOf(int factorIndex) {
    switch (factorIndex) {
        case 1:
            return {false, 100};
        case 2:
            return {true, 10};
        case 3:
            return {true, 100};
        default:
            return {false, 10};
    }
}

std::string ItemDescription(int item) {
    static constexpr const char* kNames[] = {"OPEN", "HIGH", "LOW", "CLOSE", "VOLUME"};
    // An item outside 0 to 4 gives an empty name inside the same sentence rather than failing.
    const char* name = item >= 0 && item <= 4 ? kNames[item] : "";
    return std::string("This procedure multiplies or divides the ") + name +
           " of the highlighted record/s, by the factor selected. ";
}

std::string ModifyRowsText(int first, int last) {
    if (first == last) return "Modify record " + StrDouble(first);
    return "Modify records " + StrDouble(first) + " to " + StrDouble(last);
}

int PreselectedColumn(int adjustColumn) {
    return adjustColumn >= pricecol::Open && adjustColumn <= pricecol::Close ? adjustColumn
                                                                             : pricecol::Volume;
}

namespace {

ScaleOutcome ScaleVolume(std::string& text, ScaleFactor f) {
    std::int64_t v = 0;
    try {
        // Val takes the leading number. CLng rounds halves to even and raises VbError beyond 32
        // bits; that case becomes OutOfRange with the text untouched.
        v = CLng(Val(text));
    } catch (const VbError&) {
        return ScaleOutcome::OutOfRange;
    }
    // Zero, which an empty or non-numeric text also yields, is left exactly as typed.
    if (v == 0) return ScaleOutcome::Unchanged;
    // Working in 64 bits lets a product such as 30,000,000 x 100 = 3,000,000,000 be seen to pass
    // the 32-bit maximum before anything is written. Integer division truncates towards zero, so
    // -15 / 10 gives -1.
    v = f.divide ? v / f.factor : v * f.factor;  // a quotient keeps its whole part
    if (v > std::numeric_limits<std::int32_t>::max() ||
        v < std::numeric_limits<std::int32_t>::min())
        return ScaleOutcome::OutOfRange;
    text = FormatNumber(static_cast<double>(v), "######0");
    return ScaleOutcome::Changed;
}

ScaleOutcome ScalePrice(std::string& text, ScaleFactor f) {
    float p = 0;
    try {
        // CSng raises VbError for a value beyond the single range.
        p = CSng(Val(text));
    } catch (const VbError&) {
        return ScaleOutcome::OutOfRange;
    }
    if (p == 0) return ScaleOutcome::Unchanged;
    const auto factor = static_cast<float>(f.factor);
    const float q = f.divide ? p / factor : p * factor;
    // A float product beyond the single range becomes infinite, so the check catches it before it
    // is formatted.
    if (!std::isfinite(q)) return ScaleOutcome::OutOfRange;
    text = FormatNumber(q, "####.0###");
    return ScaleOutcome::Changed;
}

}  // namespace

ScaleOutcome ScaleCellText(std::string& text, int column, ScaleFactor f) {
    if (column == pricecol::Volume) return ScaleVolume(text, f);
    if (column >= pricecol::Open && column <= pricecol::Close) return ScalePrice(text, f);
    return ScaleOutcome::Unchanged;
}

void ScaleGridRows(Context& ctx, IPriceGrid& grid, int first, int last, int column,
                   int factorIndex) {
    // Either bound being 0 means no selection, so the function beeps before any cell is read.
    if (first == 0 || last == 0) {
        ctx.messages().Beep();
        return;
    }
    // Rec, Date and the two adjustment columns are ignored without a beep.
    if (column < pricecol::Open || column > pricecol::Volume) return;
    const ScaleFactor f = ScaleFactorOf(factorIndex);
    bool outOfRange = false;
    // The loop is clamped to 1..RowCount, so a selection past the last row scales only rows that
    // exist. When first is greater than last, nothing runs.
    for (int r = std::max(first, 1); r <= std::min(last, grid.RowCount()); ++r) {
        std::string text = grid.Text(r, column);
        switch (ScaleCellText(text, column, f)) {
            case ScaleOutcome::Changed:
                grid.SetText(r, column, text);
                break;
            case ScaleOutcome::OutOfRange:
                outOfRange = true;
                break;
            case ScaleOutcome::Unchanged:
                break;
        }
    }
    // There is a single beep for the run, however many cells fell out of range.
    if (outOfRange) ctx.messages().Beep();
}

}  // namespace vorn
