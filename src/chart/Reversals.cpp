/*
 * Draws the key that explains the bar chart's reversal markers on its own strip: five rows, each a
 * label with a short vertical stroke in that marker's colour. DrawReversals places and shows the
 * strip over the price picture, then has DrawReversalKey paint it.
 */
#include "chart/Reversals.h"

#include "chart/ChartLayout.h"
#include "platform/Picture.h"

namespace vorn {

namespace {

// One key row: the label's top in strip units, and the stroke's span at kStrokeX; each row sits 14
// units below the one before.
struct KeyRow {
    const char* text;
    int textY;
    int strokeTop, strokeBottom;
    ColourRole colour;
};

constexpr KeyRow kRows[] = {
    {" Reversal", 1, 3, 12, ColourRole::Reversal},
    {" Key Reversal", 15, 17, 26, ColourRole::KeyReversal},
    {" Hook Reversal", 29, 31, 40, ColourRole::HookReversal},
    {" Open-Close Rev.", 43, 45, 54, ColourRole::OpenCloseReversal},
    {" Pivot Point", 57, 59, 68, ColourRole::PivotPoint},
};

constexpr int kTextX = 2;
constexpr int kStrokeX = 105;

}  // namespace

void DrawReversalKey(const ColourTable& colours, IPicture& strip) {
    // The fixed scale keeps the row coordinates in strip units whatever the strip's pixel size.
    strip.SetScale(0, 0, 113, 77);
    strip.SetBackColour(colours[ColourRole::Background]);
    strip.Cls();
    strip.SetForeColour(colours[ColourRole::ScalesText]);
    strip.Box(0, 0, 112, 70, colours[ColourRole::Border]);
    for (const KeyRow& row : kRows) {
        strip.SetCurrentX(kTextX);
        strip.SetCurrentY(row.textY);
        strip.Print(row.text);
        strip.Line(kStrokeX, row.strokeTop, kStrokeX, row.strokeBottom, colours[row.colour]);
    }
}

void DrawReversals(ChartKind kind, const ColourTable& colours, ChartPanes& panes) {
    if (kind != ChartKind::Bar) return;
    panes.Picture4.Top = panes.ToolbarHeight;
    // Aligns the strip's right edge with the price picture's right edge.
    panes.Picture4.Left = panes.Picture1.Width - panes.Picture4.Width;
    panes.Picture4.Visible = true;
    // Without a surface the strip is placed and shown but not painted.
    if (panes.Picture4Surface) DrawReversalKey(colours, *panes.Picture4Surface);
}

}  // namespace vorn
