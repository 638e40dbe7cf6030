#pragma once
// The moving grid of the chart window: a cross of dotted lines that follows
// the pointer over the chart (drawn and taken off in XOR mode) and the
// status bar's read-out of the bar or point-and-figure box under it.

#include <array>
#include <cstdint>
#include <string>

#include "chartwin/ChartToolEnv.h"

namespace vorn {

struct Bar;
struct ChartState;

// The texts of status panels 3 to 8 for a bar, by the security's record
// type (1 and 2 close and volume, 3 rise, fall and total, 4 and 5 open, high,
// low, close and volume; nothing for other types). The volume carries the
// volume-unit label's zeros when the label is longer than 2 characters
// ("'000" adds "000"); a volume of 0 reads "0".
std::array<std::string, 6> GridReadout(const Bar& bar, std::int16_t recType,
                                       const std::string& volumeUnits);

// The price of the point-and-figure box at y: whole boxes from the bottom of
// the price area (its distance rounded down, over the box height, rounded
// halves to even) times the box value, from the scale base.
float GridBoxPrice(const ChartState& c, float boxValue, double y);

class MovingGrid {
public:
    explicit MovingGrid(const ChartToolEnv& env) : env_(env) {}

    // The toolbar's "grid": the grid on, or off when it is on.
    void Button();
    // While GridMode is 1: the pointer moved, or a click (which ends the grid).
    void Move(double x, double y);
    void Click();

private:
    // The cross's lines at (x, y) with the given limits, drawn (or, drawn
    // again, taken off).
    void Cross(double x, double y, double left, double bottom, double panelTop, double panelBottom);
    // The cross last drawn, taken off when it is on the chart.
    void TakeOff();
    void Readout(double x, double y);

    ChartToolEnv env_;
    std::string gridPriceFormat_ = "#######.00";  // point-and-figure prices
    double panelGridTop_ = 0, panelGridBottom_ = 0;
};

}  // namespace vorn
