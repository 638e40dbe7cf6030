/*
 * Replays a saved chart's drawing record on the chart picture. Each record line is split into
 * fields, and DrawLine draws it by its kind letter as text, a box, a filled box, a line (solid,
 * dashed or dotted) or a point. ShowSavedChart notes whether any line was of a drawable kind. The
 * fonts and text colour come from the chart settings, gathered once into SavedChartLook. Text
 * kinds change the picture's font, so later lines draw with whatever font the last text line left.
 */
#include "chart/SavedChart.h"

#include <optional>
#include <string>

#include "chart/DrawingRecord.h"
#include "common/Context.h"
#include "platform/Errors.h"
#include "platform/Numbers.h"
#include "platform/Progress.h"
#include "platform/Text.h"

namespace vorn {

namespace {

// The fonts and the text colour a saved chart is shown with.
struct SavedChartLook {
    std::string chartFont, scaleFont;
    bool chartFontBold = false;
    Colour text = 0;  // the scales and text colour
};

// Draws one line; false for a kind the view does not draw.
bool DrawLine(const SavedChartLook& look, IPicture& pic, const DrawingFields& l) {
    // A shape takes fields 2 to 6 as whole numbers, in the order the picture's Box, FillBox and
    // Line calls take them.
    auto box = [&](auto draw) { draw(l.Whole(2), l.Whole(3), l.Whole(4), l.Whole(5), l.Whole(6)); };
    // Prints field F[4] at the position in fields 3 and 4, in colour c.
    auto place = [&](Colour c) {
        pic.SetForeColour(c);
        pic.SetCurrentX(l.Number(3));
        pic.SetCurrentY(l.Number(4));
        pic.Print(l.F[4]);
    };
    // Copied from the picture, so each kind changes only the font attributes it sets and keeps the
    // rest.
    FontSpec font = pic.Font();
    switch (l.Kind()) {
        case 'T': {
            font.size = l.Number(2);
            pic.SetFont(font);
            // The colour is the whole field: an empty or non-numeric one fails.
            if (!IsNumeric(l.F[5])) throw VbError(err::TypeMismatch);
            place(CLng(Val(l.F[5])));
            // Later text falls back to the settings' text colour.
            pic.SetForeColour(look.text);
            return true;
        }
        case 'S':
            // A blank text prints nothing, but the chart font and solid style are still restored.
            if (!Trim(l.F[4]).empty()) {
                font.name = look.scaleFont;
                font.bold = false;
                font.size = l.Number(2);
                pic.SetFont(font);
                place(l.Whole(6));
            }
            font.name = look.chartFont;
            font.bold = look.chartFontBold;
            pic.SetFont(font);
            pic.SetDrawStyle(DrawStyle::Solid);
            return true;
        case 'Z':
            font.size = l.Number(2);
            font.bold = true;
            font.italic = true;
            pic.SetFont(font);
            place(l.Whole(6));
            // Only bold and italic are undone; the recorded size stays on the picture.
            font.italic = false;
            font.bold = false;
            pic.SetFont(font);
            return true;
        case 'B':
            box([&](auto... v) { pic.Box(v...); });
            return true;
        case 'C':
        case 'F':
        case 'X':
            box([&](auto... v) { pic.FillBox(v...); });
            return true;
        case 'H':
        case 'L':
        case 'M':
            box([&](auto... v) { pic.Line(v...); });
            return true;
        case 'D':
        case 'E':
            pic.SetDrawStyle(DrawStyle::Dash);
            box([&](auto... v) { pic.Line(v...); });
            pic.SetDrawStyle(DrawStyle::Solid);
            return true;
        case 'V':
            // Leaves the draw width at 1 for the lines that follow.
            pic.SetDrawWidth(1);
            pic.SetDrawStyle(DrawStyle::Dot);
            box([&](auto... v) { pic.Line(v...); });
            pic.SetDrawStyle(DrawStyle::Solid);
            return true;
        case 'P':
            pic.PSet(l.Whole(2), l.Whole(3), l.Whole(4));
            return true;
        case 'K':
            // The parabolic stop's heavy dot, as printed.
            pic.SetDrawWidth(3);
            pic.PSet(l.Whole(2), l.Whole(3), l.Whole(4));
            pic.SetDrawWidth(1);
            return true;
        default:
            // An unknown kind is skipped: nothing is drawn and the line does not count as found.
            return false;
    }
}

}  // namespace

void ShowSavedChart(Context& ctx, ISavedChartView& view) {
    auto& cw = ctx.chartwin;
    cw.SavedChartShown = true;
    bool found = false;
    // Held in an optional so the busy state can end before the message box. A read error at
    // ReadAll ends it by unwinding.
    std::optional<BusyGuard> busy(std::in_place, ctx.busy());
    view.SetChartLayout();
    IPicture& pic = view.ChartPicture();
    pic.SetDrawWidth(1);
    pic.Cls();
    const std::string contents = ctx.fs().ReadAll(cw.SavedChartFile);
    const SavedChartLook look{ctx.chartsettings.CFont, ctx.chartsettings.SFont,
                              ctx.chartsettings.CFontBold,
                              ctx.shell.ChartColours[ColourRole::ScalesText]};
    bool failed = false;
    try {
        std::string_view rest = contents, line;
        // A VbError from any line stops the replay, and everything drawn before it stays on the
        // picture.
        while (NextRecordLine(rest, line))
            if (DrawLine(look, pic, SplitDrawingLine(line))) found = true;
    } catch (const VbError&) {
        failed = true;
    }
    busy.reset();
    // A file whose lines are all of unknown kinds, or empty, draws nothing and gets the same
    // message as a failed line.
    if (failed || !found)
        ctx.messages().MsgBox("There is problem displaying this chart - format invalid.",
                              mb::OKOnly, std::string("Show Saved Chart"));
}

}  // namespace vorn
