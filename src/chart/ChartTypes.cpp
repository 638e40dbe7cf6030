/*
 * Converts between the one-letter codes of the settings and the ChartKind and Period values, picks
 * the kind a chart is actually drawn as, and reads flag settings held as text. ChartKindOf and
 * CodeOf undo each other for every kind but Other, and the same holds for PeriodOf. Other has no
 * code, so CodeOf gives "" for it.
 */
#include "chart/ChartTypes.h"

#include "datafiles/Records.h"
#include "platform/Text.h"

namespace vorn {

ChartKind ChartKindOf(std::string_view code) {
    if (code == "B") return ChartKind::Bar;
    if (code == "C") return ChartKind::Candlestick;
    if (code == "L") return ChartKind::Line;
    if (code == "P") return ChartKind::PointFigure;
    return ChartKind::Other;
}

// Point and figure overrides everything. A series whose record type is below Share is drawn as a
// line even when bars or candles were chosen. Any other chosen kind falls to candlesticks, so
// chosen Bar with a closes-only type gives Line.
ChartKind DrawnKind(ChartKind chosen, int recType) {
    if (chosen == ChartKind::PointFigure) return ChartKind::PointFigure;
    if (chosen == ChartKind::Line || RecordTypeOf(recType) < RecordType::Share)
        return ChartKind::Line;
    return chosen == ChartKind::Bar ? ChartKind::Bar : ChartKind::Candlestick;
}

Period PeriodOf(std::string_view code) {
    if (code == "A") return Period::Daily;
    if (code == "W") return Period::Weekly;
    if (code == "M") return Period::Monthly;
    return Period::Other;
}

std::string_view CodeOf(ChartKind kind) {
    switch (kind) {
        case ChartKind::Bar:
            return "B";
        case ChartKind::Candlestick:
            return "C";
        case ChartKind::Line:
            return "L";
        case ChartKind::PointFigure:
            return "P";
        case ChartKind::Other:
            break;
    }
    return "";
}

std::string_view CodeOf(Period period) {
    switch (period) {
        case Period::Daily:
            return "A";
        case Period::Weekly:
            return "W";
        case Period::Monthly:
            return "M";
        case Period::Other:
            break;
    }
    return "";
}

// Both trim first, so " true " counts as "True". Empty or other text is off for FlagIsTrue but on
// for FlagIsNotFalse.
bool FlagIsTrue(std::string_view text) {
    return EqualsNoCase(Trim(text), "True");
}

bool FlagIsNotFalse(std::string_view text) {
    return !EqualsNoCase(Trim(text), "False");
}

}  // namespace vorn
