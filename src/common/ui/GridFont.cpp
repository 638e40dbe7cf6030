/*
 * Builds a grid cell font from a base font and the chart font settings text, replacing only the
 * family and size that the settings actually give.
 */
#include "common/ui/GridFont.h"

#include <cmath>

#include "platform/Errors.h"
#include "platform/Numbers.h"
#include "platform/Text.h"
#include "platform/qt/QtConvert.h"

namespace vorn {

QFont GridFontOf(QFont base, std::string_view family, std::string_view size, FontSizeRule rule,
                 bool bold, bool italic) {
    if (const std::string name = Trim(family); !name.empty()) base.setFamily(ToQString(name));
    double points = 0;
    try {
        // If Val throws, points stays 0, so the points > 0 test below keeps the base size.
        points = Val(size);
    } catch (const VbError&) {
        // a size too large to read keeps the base's
    }
    // The rule is applied after reading: Whole truncates 9.7 to 9, and Rounded sends 8.5 to 8 and
    // 9.5 to 10.
    if (rule == FontSizeRule::Whole) points = std::trunc(points);
    if (rule == FontSizeRule::Rounded) points = RoundHalfEven(points);
    if (points > 0) base.setPointSizeF(points);
    base.setBold(bold);
    base.setItalic(italic);
    base.setUnderline(false);
    base.setStrikeOut(false);
    return base;
}

}  // namespace vorn
