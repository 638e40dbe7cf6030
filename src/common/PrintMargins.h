#pragma once
// The page margins of printed lists and grids (PPTop, PPLft, PPBot, PPRht):
// the top and left margins in printer twips, the bottom and right edges of
// the usable area as fractions of the printable height and width.

#include <cstdint>

#include "platform/Picture.h"

namespace vorn {

struct ChartSettingsState;

struct ListPrintArea {
    double left = 0, top = 0;  // the margins: where x = 0 and y = 0 lie on the printable area
    std::int32_t width = 0;    // usable width in twips
    std::int32_t height = 0;   // usable height in twips
};

// The usable area of a printable area of the given size (twips): origin
// (PPLft, PPTop), width = printable width x PPRht - PPLft and height =
// printable height x PPBot - PPTop, each rounded to a whole number. A PPBot
// of 0 counts as 0.9 and a PPRht of 0 as 0.94 (the margins never set).
ListPrintArea ListPrintAreaOf(const ChartSettingsState& s, double printableWidth,
                              double printableHeight);

// Moves the printer's origin to the margins (the scale stays in twips) and
// returns the usable area.
ListPrintArea ApplyListPrintMargins(const ChartSettingsState& s, IPrinter& printer);

}  // namespace vorn
