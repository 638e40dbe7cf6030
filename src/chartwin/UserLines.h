#pragma once
// The lines the user draws on the chart on screen with the mouse tools: each
// is appended to the drawing record "TCht.Tmp" (so that it prints) and to the
// user-lines file "ChtLns.Tmp" (so that the window can draw it again after
// printing). Kinds: "H" a trend line on the price chart, "D" a Fibonacci
// level, "M" a line on the oscillator panel (its y moved down by the price
// chart's height, as the panel prints below the chart).

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Picture.h"

namespace vorn {

struct Context;

// A line in the drawing-record form: the kind, then x1, y1, x2, y2 and the
// colour value, each number with one leading blank when it is not negative
// ("H, 120, 85.5, 240, 60, 255").
std::string UserLineText(char kind, double x1, double y1, double x2, double y2, Colour colour);

// Appends the line to "TCht.Tmp" and "ChtLns.Tmp" of the data folder, each
// opened, written and closed at once.
void AppendUserLine(const Context& ctx, const std::string& line);

struct UserLine {
    char kind = 0;
    std::int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    Colour colour = 0;
};

// The lines of "ChtLns.Tmp" (numbers rounded to whole numbers, halves to
// even); a line that cannot be read is passed over, a missing file gives none.
std::vector<UserLine> ReadUserLines(const Context& ctx);

// Draws the lines of one kind on a picture, each moved up by `yShift`, in
// the picture's present drawing mode and style.
void DrawUserLines(const std::vector<UserLine>& lines, char kind, IPicture& pic, double yShift = 0);

}  // namespace vorn
