/*
 * Runs the chart window's trend-line tool over the shared chart modes (TrendMode, ToolArmed, the
 * tool points) and its own fields. Button switches the tool on; a first click on the price chart
 * or the lower panel fixes the start, moves redraw a rubber line, and a second click in the same
 * pane appends the line to the user lines ('H' for the price chart, 'M' for the panel).
 * Price-chart lines may also be saved to the .TND file with an entry in TrendHits. Pick offers a
 * popup for saved lines under a point, with the choice recorded by ChooseMove or ChooseDelete; a
 * move follows the pointer through MoveFollow and ends in MoveClick, which saves the line anew and
 * erases the picked record.
 */
#include "chartwin/TrendLineTool.h"

#include "chart/AnnotationFiles.h"
#include "chart/ChartScale.h"
#include "chartwin/ChartWindowCore.h"
#include "chartwin/TrendLineFile.h"
#include "chartwin/UserLines.h"
#include "common/Context.h"
#include "datafiles/RecordIO.h"
#include "platform/Errors.h"
#include "platform/Numbers.h"

namespace vorn {

namespace {

// The button index given to SetTB while the tool is on; SetTB(0) clears it.
constexpr int kTrendButton = 14;

}  // namespace

void TrendLineTool::Button() {
    auto& m = env_.core.Modes;
    // A running auto-step is ended first.
    if (m.AutoStepOn) env_.core.EndChtMode();
    // A press while the tool is on (TrendMode 1) turns it off; any other nonzero mode is left
    // alone.
    if (m.TrendMode == 1) {
        env_.core.SetTB(0);
        env_.core.EndChtMode();
        return;
    }
    if (m.TrendMode != 0) return;
    env_.core.SetTB(kTrendButton);
    env_.core.SetModeLabel();
    // Pending window events are processed before the pens are set.
    env_.ctx.host().DoEvents();
    m.ToolArmed = true;
    env_.ctx.chartwin.ChartCmdCode = ChartCommand::TrendLine;
    // Both pictures get the rubber pen, since a line may start on either.
    env_.RubberPen(env_.Price(), DrawStyle::Solid, ColourRole::TrendLines);
    env_.RubberPen(env_.Panel(), DrawStyle::Solid, ColourRole::TrendLines);
    // TrendMode 1 with ToolArmed true waits for a start click; points left from an earlier line
    // are cleared.
    m.TrendMode = 1;
    m.ResetPoints();
    ResetPanelPoints();
    panelPointerX_ = panelPointerY_ = 0;
}

void TrendLineTool::EraseButton() {
    if (env_.core.Modes.AutoStepOn) env_.core.EndChtMode();
    if (env_.ctx.chartwin.ChartType == ChartKind::PointFigure) return;
    env_.ctx.messages().MsgBox(
        "To delete a trendline, click that trendline with your RIGHT mouse button the select "
        "DELETE",
        mb::OKOnly, std::string("Charts"));
}

void TrendLineTool::ResetPanelPoints() {
    panelStartX_ = panelStartY_ = panelEndX_ = panelEndY_ = 0;
}

// The rubber line from the start to the pointer: the last one drawn again
// (which takes it off in XOR mode), then the new one.
void TrendLineTool::Rubber(IPicture& pic, double sx, double sy, double& ex, double& ey, double x,
                           double y) {
    const Colour colour = env_.ColourOf(ColourRole::TrendLines);
    // rubberState_ 1 means no rubber line is on screen yet, so the first move only draws and
    // erases nothing.
    if (rubberState_ == 0) pic.Line(sx, sy, ex, ey, colour);
    pic.Line(sx, sy, x, y, colour);
    rubberState_ = 0;
    ex = x;
    ey = y;
}

void TrendLineTool::PriceMove(double x, double y) {
    auto& m = env_.core.Modes;
    // Moves count only while ToolArmed is off and the line began on the price chart; outside the
    // chart area the last rubber line stays.
    if (m.ToolArmed || linePane_ != ChartPane::Price) return;
    const ChartState& c = env_.ctx.chart;
    if (!Inside(x, c.ChartLeft, c.ChartRight) || !Inside(y, c.PriceTop, c.PriceBottom)) return;
    Rubber(env_.Price(), m.ToolStartX, m.ToolStartY, m.ToolEndX, m.ToolEndY, x, y);
}

void TrendLineTool::PriceClick() {
    auto& m = env_.core.Modes;
    if (m.ToolArmed) {
        // rubberState_ 1 tells Rubber there is no earlier line to take off.
        m.StartAtPointer();
        rubberState_ = 1;
        linePane_ = ChartPane::Price;
        return;
    }
    // No move has set the end yet (or the line began on the panel).
    if (rubberState_ == 1 || linePane_ != ChartPane::Price) return;
    // Re-armed so the next click starts a new line; the finished line is appended in screen
    // coordinates as last drawn.
    m.ToolArmed = true;
    AppendUserLine(env_.ctx, UserLineText('H', m.ToolStartX, m.ToolStartY, m.ToolEndX, m.ToolEndY,
                                          env_.ColourOf(ColourRole::TrendLines)));
    // Saving is offered only while SwingOn is off; the user line stays either way.
    if (!env_.ctx.chartwin.SwingOn) SaveTrendline();
    // The points are cleared only after SaveTrendline, which reads them.
    m.ClearToolPoints();
    env_.core.SetModeLabel();
    env_.core.EndChtMode();
}

void TrendLineTool::PanelMove(double x, double y) {
    // The pointer is tracked on every panel move, even with the tool off, because PanelClick takes
    // its start from these fields, not from the click.
    panelPointerX_ = x;
    panelPointerY_ = y;
    if (env_.core.Modes.TrendMode != 1) return;
    if (env_.core.Modes.ToolArmed || linePane_ != ChartPane::Panel) return;
    const OscState& o = env_.ctx.osc;
    if (!Inside(x, o.PanelLeft, o.PanelRight) || !Inside(y, o.PanelTop, o.PanelBottom)) return;
    Rubber(env_.Panel(), panelStartX_, panelStartY_, panelEndX_, panelEndY_, x, y);
}

void TrendLineTool::PanelClick() {
    auto& m = env_.core.Modes;
    // Ignored while drawing is suspended or the tool is not on.
    if (env_.core.DrawSuspended || m.TrendMode != 1) return;
    if (m.ToolArmed) {
        panelStartX_ = panelPointerX_;
        panelStartY_ = panelPointerY_;
        m.ToolArmed = false;
        rubberState_ = 1;
        linePane_ = ChartPane::Panel;
        return;
    }
    if (rubberState_ == 1 || linePane_ != ChartPane::Panel) return;
    m.ToolArmed = true;
    // The panel prints below the price chart.
    const double h = RoundHalfEven(env_.Price().ScaleHeight());
    // Both y values are shifted by the price picture's height, so y 20 on the panel with a height
    // of 300 becomes 320; x is kept. Panel lines go only to the user lines, never to the
    // trend-line file.
    AppendUserLine(env_.ctx, UserLineText('M', panelStartX_, panelStartY_ + h, panelEndX_,
                                          panelEndY_ + h, env_.ColourOf(ColourRole::TrendLines)));
    ResetPanelPoints();
    panelPointerX_ = panelPointerY_ = 0;
}

bool TrendLineTool::SaveTrendline() {
    Context& ctx = env_.ctx;
    // Nothing is saved on point-and-figure charts, or for any answer but Yes.
    if (ctx.chartwin.ChartType == ChartKind::PointFigure) return false;
    if (ctx.messages().MsgBox("Save Trendline", mb::YesNo, std::string("Trendline")) != mb::Yes)
        return false;
    const auto& m = env_.core.Modes;
    const std::optional<TrendLineRecord> record =
        TrendLineFor(ctx.chart, env_.Spacing(), std::string(CodeOf(ctx.chartwin.ChartPeriod)),
                     m.ToolStartX, m.ToolStartY, m.ToolEndX, m.ToolEndY);
    // No record when the left end lies outside the bars, even though the user has already been
    // asked.
    if (!record) return false;
    const std::string path = AnnotationPath(ctx.shell.ChtMiscFolder, ctx.data.NameRec.Code, ".TND");
    if (path.empty()) return false;
    // n is the record number written; TrendHits grows to hold index n-1 so Pick can find the new
    // line at once.
    const std::int32_t n = StoreTrendLine(ctx.fs(), path, *record);

    ChartState& c = ctx.chart;
    // TrendCount comes from the file length, so erased slots are counted too.
    c.TrendCount = CheckRecordCount(ctx.fs().FileLength(path) / kTrendLineRecordLength);
    if (c.TrendHits.size() < static_cast<size_t>(n)) c.TrendHits.resize(static_cast<size_t>(n));
    // The same left-first order as TrendLineFor keeps the hit entry's ends matching the record;
    // coordinates are stored through CInt.
    const bool startLeft = m.ToolStartX < m.ToolEndX;
    const double lx = startLeft ? m.ToolStartX : m.ToolEndX,
                 ly = startLeft ? m.ToolStartY : m.ToolEndY;
    const double rx = startLeft ? m.ToolEndX : m.ToolStartX,
                 ry = startLeft ? m.ToolEndY : m.ToolStartY;
    c.TrendHits[static_cast<size_t>(n - 1)] = {CInt(lx), CInt(ly), CInt(rx), CInt(ry)};
    return true;
}

void TrendLineTool::Pick(double x, double y) {
    Context& ctx = env_.ctx;
    IPicture& pic = env_.Price();
    // Each line under the point gets its own popup, in record order.
    for (const std::int32_t n : TrendLinesAt(ctx.chart.TrendHits, x, y)) {
        try {
            const auto& hit = ctx.chart.TrendHits.at(static_cast<size_t>(n - 1));
            const std::array<double, 4> line = {double(hit[0]), double(hit[1]), double(hit[2]),
                                                double(hit[3])};
            // Each menu decides for its own line.
            moveChosen_ = deleteChosen_ = false;
            // The flags read next are set by ChooseMove or ChooseDelete during the popup.
            env_.window.ShowTrendPopup(x, y);
            if (deleteChosen_) {
                // Flashed in yellow, or white when the trend lines are
                // yellow, then wiped in the background.
                const auto& colours = ctx.shell.ChartColours;
                const PaletteColour flash =
                    colours[ColourRole::TrendLines] == colours[PaletteColour::Yellow]
                        ? PaletteColour::White
                        : PaletteColour::Yellow;
                pic.Line(line[0], line[1], line[2], line[3], env_.ColourOf(flash));
                pic.Line(line[0], line[1], line[2], line[3], env_.ColourOf(ColourRole::Background));
                const std::string path =
                    AnnotationPath(ctx.shell.ChtMiscFolder, ctx.data.NameRec.Code, ".TND");
                // The record is overwritten with an erased one, so StoreTrendLine may reuse its
                // number.
                if (!path.empty()) EraseTrendLine(ctx.fs(), path, n);
            } else if (moveChosen_) {
                pickedRecord_ = n;
                picked_ = line;
                // Offset of each end from the pointer, with even indexes for x and odd for y: an
                // end at x 120 picked at x 100 gives 20.
                for (size_t k = 0; k < 4; ++k) offset_[k] = line[k] - (k % 2 == 0 ? x : y);
                moved_ = line;
                // XOR mode lets MoveFollow take the line off by drawing it again.
                pic.SetDrawMode(DrawMode::Xor);
                pic.SetDrawStyle(DrawStyle::Solid);
                env_.Panel().SetDrawMode(DrawMode::Xor);
                env_.Panel().SetDrawStyle(DrawStyle::Solid);
                // The line still shown at the picked place is not XORed away on the first follow;
                // MoveClick wipes it after a save.
                moveUndrawn_ = true;
                env_.window.SetPointer(ToolPointer::Cross);
            } else {
                // With neither choice made, the line is drawn again in its own colour.
                pic.Line(line[0], line[1], line[2], line[3], env_.ColourOf(ColourRole::TrendLines));
                env_.window.SetPointer(ToolPointer::Default);
            }
        } catch (const VbError&) {
            // a line that cannot be handled is passed over
        }
    }
}

void TrendLineTool::ChooseMove() {
    moveChosen_ = true;
    deleteChosen_ = false;
}

void TrendLineTool::ChooseDelete() {
    deleteChosen_ = true;
    moveChosen_ = false;
}

void TrendLineTool::DrawMoved() {
    env_.Price().Line(moved_[0], moved_[1], moved_[2], moved_[3],
                      env_.ColourOf(ColourRole::TrendLines));
}

void TrendLineTool::MoveFollow(double x, double y) {
    if (!moveUndrawn_) DrawMoved();
    // The line keeps its shape and moves with the pointer by the offsets taken in Pick.
    for (size_t k = 0; k < 4; ++k) moved_[k] = (k % 2 == 0 ? x : y) + offset_[k];
    DrawMoved();
    moveUndrawn_ = false;
}

void TrendLineTool::MoveClick() {
    Context& ctx = env_.ctx;
    IPicture& pic = env_.Price();
    // Back to copy mode before the final drawing.
    pic.SetDrawMode(DrawMode::Copy);
    pic.SetDrawStyle(DrawStyle::Solid);
    env_.window.SetPointer(ToolPointer::Default);
    auto& m = env_.core.Modes;
    // The moved ends become the tool points that SaveTrendline reads.
    m.ToolStartX = moved_[0];
    m.ToolStartY = moved_[1];
    m.ToolEndX = moved_[2];
    m.ToolEndY = moved_[3];
    AppendUserLine(ctx, UserLineText('H', moved_[0], moved_[1], moved_[2], moved_[3],
                                     env_.ColourOf(ColourRole::TrendLines)));
    moveChosen_ = deleteChosen_ = false;
    // The user line is appended whether or not the save goes ahead; only a saved move erases the
    // old record.
    if (SaveTrendline()) {
        // The line now lives in its new record: the picked one goes, from
        // the file and from the chart.
        const std::string path =
            AnnotationPath(ctx.shell.ChtMiscFolder, ctx.data.NameRec.Code, ".TND");
        // The new record is stored before the old one is erased, so it can never take the picked
        // slot.
        EraseTrendLine(ctx.fs(), path, pickedRecord_);
        auto& hits = ctx.chart.TrendHits;
        if (pickedRecord_ >= 1 && static_cast<size_t>(pickedRecord_) <= hits.size())
            hits[static_cast<size_t>(pickedRecord_ - 1)] = {0, 0, 0, 0};
        // The old place is wiped in the background colour, then the moved line is drawn again in
        // copy mode.
        pic.Line(picked_[0], picked_[1], picked_[2], picked_[3],
                 env_.ColourOf(ColourRole::Background));
        DrawMoved();
    }
    // Chart mode ends whether or not the line was saved.
    env_.core.EndChtMode();
}

void TrendLineTool::End() {
    // Only this tool's own fields are reset; shared modes such as TrendMode are not changed here.
    moveChosen_ = deleteChosen_ = false;
    moveUndrawn_ = false;
    linePane_ = ChartPane::Price;
    rubberState_ = 0;
}

}  // namespace vorn
