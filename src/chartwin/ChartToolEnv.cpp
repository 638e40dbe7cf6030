/*
 * Connects the mouse tools to the chart window and the program. The pictures come from the window
 * core's controls and the colours from the shell's chart colour table. The two pens switch draw
 * mode, style and colour between normal drawing and XOR rubber drawing.
 */
#include "chartwin/ChartToolEnv.h"

#include "chartwin/ChartWindowCore.h"
#include "common/Context.h"

namespace vorn {

IPicture& ChartToolEnv::Price() const {
    return core.Controls().Picture1();
}

IPicture& ChartToolEnv::Panel() const {
    return core.Controls().Picture2();
}

Colour ChartToolEnv::ColourOf(ColourRole role) const {
    return ctx.shell.ChartColours[role];
}

Colour ChartToolEnv::ColourOf(PaletteColour colour) const {
    return ctx.shell.ChartColours[colour];
}

void NormalPen(IPicture& pic, Colour lines) {
    // Copy mode after rubber drawing; left in XOR, later drawing would invert the pixels under it.
    pic.SetDrawMode(DrawMode::Copy);
    pic.SetDrawStyle(DrawStyle::Solid);
    pic.SetForeColour(lines);
}

void RubberPen(IPicture& pic, DrawStyle style, Colour colour) {
    // Drawing the same XOR line twice restores the pixels beneath, so a rubber line is erased by
    // redrawing it.
    pic.SetDrawMode(DrawMode::Xor);
    pic.SetDrawStyle(style);
    pic.SetForeColour(colour);
}

void ChartToolEnv::NormalPen(IPicture& pic) const {
    vorn::NormalPen(pic, ColourOf(ColourRole::ChartLines));
}

void ChartToolEnv::RubberPen(IPicture& pic, DrawStyle style, ColourRole role) const {
    vorn::RubberPen(pic, style, ColourOf(role));
}

std::int16_t ChartToolEnv::Spacing() const {
    // A stored Spacing of 0 gives 2, so callers never get a pitch of 0.
    return ctx.chartwin.Spacing == 0 ? std::int16_t{2} : ctx.chartwin.Spacing;
}

}  // namespace vorn
