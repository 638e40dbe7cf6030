#pragma once
// The key strip of the reversal markers of bar charts.

#include "chart/ChartTypes.h"
#include "platform/Picture.h"
#include "settings/ColourTable.h"

namespace vorn {

struct ChartPanes;

// On a bar chart only: places the strip at the top right of the price
// picture under the toolbar, shows it and draws the key in the chart
// colours. Other chart types leave the strip as it is. Nothing is written to
// the drawing record.
void DrawReversals(ChartKind kind, const ColourTable& colours, ChartPanes& panes);

// The key itself on a strip in the chart colours: its 113 by 77 scale,
// background, frame and the five rows with their strokes (also the strip's
// repaint).
void DrawReversalKey(const ColourTable& colours, IPicture& strip);

}  // namespace vorn
