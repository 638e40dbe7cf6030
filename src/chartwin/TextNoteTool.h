#pragma once
// The text-note tool of the chart window: armed by Tools > Text, a click on
// the price chart places the note, typed characters appear there and Enter
// appends the note (the date of the bar under it, the price at its height,
// its text) to the security's notes file, from which later charts draw it.

#include <cstdint>
#include <optional>
#include <string>

#include "chartwin/ChartToolEnv.h"

namespace vorn {

struct ChartState;

// The notes-file line of a note placed at (x, y) of the chart on screen:
// "T,8.25," the date of the bar under x (the last bar right of the chart, the
// first left of it), the price at y by the chart's mapping (Price) as "#.00",
// the text without its outer blanks and the colour value. None while no bars
// are loaded.
[[nodiscard]] std::optional<std::string> NoteLineFor(const ChartState& c, std::int16_t spacing,
                                                     double x, double y, const std::string& text,
                                                     Colour colour);

class TextNoteTool {
public:
    explicit TextNoteTool(const ChartToolEnv& env) : env_(env) {}

    // Tools > Text: the tool armed (not on point-and-figure charts).
    void Arm();
    // A left press on the price chart while the tool is armed: the note's place.
    void Press(double x, double y);
    // A typed character; false when the tool is not armed.
    bool Key(int key);
    void End() { placed_ = false; }

private:
    void PrintNote(ColourRole colour);
    void Store();

    ChartToolEnv env_;
    bool placed_ = false;  // a click has placed the note
    double noteX_ = 0, noteY_ = 0;
};

}  // namespace vorn
