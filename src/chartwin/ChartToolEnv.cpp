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

void ChartToolEnv::NormalPen(IPicture& pic) const {
    pic.SetDrawMode(DrawMode::Copy);
    pic.SetDrawStyle(DrawStyle::Solid);
    pic.SetForeColour(ColourOf(18));
}

void ChartToolEnv::RubberPen(IPicture& pic, DrawStyle style, int entry) const {
    pic.SetDrawMode(DrawMode::Xor);
    pic.SetDrawStyle(style);
    pic.SetForeColour(ColourOf(entry));
}

std::int16_t ChartToolEnv::Spacing() const {
    return ctx.chartwin.Spacing == 0 ? std::int16_t{2} : ctx.chartwin.Spacing;
}

}  // namespace vorn
