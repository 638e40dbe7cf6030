#pragma once
// The trend-line tool of the chart window: straight lines drawn with two
// clicks on the price chart (recorded, and saved in the security's
// trend-line file on the user's Yes) or on the oscillator panel (recorded
// only); a saved line picked with the right button to be moved or deleted.
// Rubber lines follow the pointer in XOR mode, so the chart is never redrawn
// while the pointer moves.

#include <array>
#include <cstdint>

#include "chartwin/ChartTool.h"
#include "chartwin/ChartToolEnv.h"

namespace vorn {

class TrendLineTool {
public:
    explicit TrendLineTool(const ChartToolEnv& env) : env_(env) {}

    // The toolbar's "tline": the tool on (armed for the first point), or off
    // when it is on.
    void Button();
    // The toolbar's "terase": how to delete a line.
    void EraseButton();

    // While TrendMode is 1: the clicks and rubber lines on either picture.
    void PriceClick();
    void PriceMove(double x, double y);
    void PanelClick();
    void PanelMove(double x, double y);

    // A right-button press on the price chart: every saved line whose
    // extension passes the pointer offers the pop-up menu in turn.
    void Pick(double x, double y);
    // The pop-up menu's items.
    void ChooseMove();
    void ChooseDelete();

    // A picked line being moved: it follows the pointer, and the next click
    // saves it where it is (and, when saved, erases the picked record).
    bool Moving() const { return moveChosen_; }
    void MoveFollow(double x, double y);
    void MoveClick();

    // Saves the line between the tool's start and end points (after asking);
    // true when a record was written.
    bool SaveTrendline();

    void End();

private:
    void Rubber(IPicture& pic, double sx, double sy, double& ex, double& ey, double x, double y);
    void DrawMoved();
    void ResetPanelPoints();

    ChartToolEnv env_;
    // The picture the line being drawn started on; its second click must
    // come on the same picture.
    ChartPane linePane_ = ChartPane::Price;
    // 1: the first point was taken and no rubber line is drawn yet (no end
    // point either); 0: a rubber line is on the picture.
    int rubberState_ = 0;
    double panelPointerX_ = 0, panelPointerY_ = 0;
    double panelStartX_ = 0, panelStartY_ = 0, panelEndX_ = 0, panelEndY_ = 0;

    bool moveChosen_ = false, deleteChosen_ = false;
    bool moveUndrawn_ = false;        // no moved copy drawn yet
    std::int32_t pickedRecord_ = 0;   // the record being moved (from 1)
    std::array<double, 4> picked_{};  // its line as drawn
    std::array<double, 4> offset_{};  // the line's ends less the grab point
    std::array<double, 4> moved_{};   // the moved copy's ends
};

}  // namespace vorn
