#pragma once
// Process-wide values of the oscillator panels and the multi-oscillator window.

#include <cstdint>
#include <string>

#include "chart/ChartTypes.h"

namespace vorn {

struct OscState {
    // The oscillator of the chart on screen ("WMS", "RSI", "ROC", "R/F", "MOM", ...);
    // empty when none. DrawOscillator draws the panel of this code.
    std::string OscCode;
    // The window hosting the panel being drawn.
    vorn::OscHost OscHost = vorn::OscHost::ChartWindow;
    // -1 while the multi-oscillator window draws, 0 otherwise.
    std::int16_t AnalAutoRedraw = 0;
    // The multi-oscillator window's running vertical offset of the panel being
    // drawn, in recorded units; added to the recorded y of panels it hosts.
    double AnalPanelOffset = 0;

    // Edges of the frame of the panel drawn last, and the x of its last bar
    // (panel scale units, y downwards); kept for the mouse read-out over the panel.
    // PanelTop is also 2 after the lower half of a split screen.
    std::int16_t PanelTop = 0;
    std::int16_t PanelBottom = 0;
    std::int16_t PanelLeft = 0;
    std::int16_t PanelRight = 0;
    std::int16_t PlotX = 0;

    // True while the chart window's price picture carries lines or marks of
    // the panel drawn last (the MACD averages, the stochastic's signal
    // arrows); the chart window draws the price chart afresh before the next
    // panel, so that they go with their oscillator.
    bool PriceMarked = false;
};

}  // namespace vorn
