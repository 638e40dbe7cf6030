#pragma once
// What the chart page set-up measures of the chart window: the shell hands
// it to the page set-up when the chart window's "Page Setup" is chosen.

#include "chartsettings/ChartPageSetup.h"

class QWidget;

namespace vorn {

// What the page set-up measures of the chart window `chartWindow` (the
// chart window's Picture1 and, while shown, its oscillator panel); all 0
// for any other window.
ChartPictures ChartPicturesOf(QWidget* chartWindow);

}  // namespace vorn
