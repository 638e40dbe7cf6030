#pragma once
// The key strip of the reversal markers of bar charts.

namespace vorn {

struct Context;
struct ChartPanes;
class IPicture;

// On a bar chart ("B") only: places the strip at the top right of the price
// picture under the toolbar, shows it and draws the key. Other chart types
// leave the strip as it is. Nothing is written to the drawing record.
void DrawReversals(Context& ctx, ChartPanes& panes);

// The key itself on a strip: its 113 by 77 scale, background, frame and the
// five rows with their strokes (also the strip's repaint).
void DrawReversalKey(const Context& ctx, IPicture& strip);

}  // namespace vorn
