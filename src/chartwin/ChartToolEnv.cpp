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

Colour ChartToolEnv::ColourOf(int entry) const {
    return ctx.shell.ChartColours[static_cast<size_t>(entry)];
}

void NormalPen(IPicture& pic, Colour lines) {
    pic.SetDrawMode(DrawMode::Copy);
    pic.SetDrawStyle(DrawStyle::Solid);
    pic.SetForeColour(lines);
}

void RubberPen(IPicture& pic, DrawStyle style, Colour colour) {
    pic.SetDrawMode(DrawMode::Xor);
    pic.SetDrawStyle(style);
    pic.SetForeColour(colour);
}

void ChartToolEnv::NormalPen(IPicture& pic) const {
    vorn::NormalPen(pic, ColourOf(18));
}

void ChartToolEnv::RubberPen(IPicture& pic, DrawStyle style, int entry) const {
    vorn::RubberPen(pic, style, ColourOf(entry));
}

std::int16_t ChartToolEnv::Spacing() const {
    return ctx.chartwin.Spacing == 0 ? std::int16_t{2} : ctx.chartwin.Spacing;
}

}  // namespace vorn
