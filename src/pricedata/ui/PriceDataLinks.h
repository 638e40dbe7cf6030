#pragma once
// What the price data windows need of the program around them, handed in by
// the menu wiring so that the windows reach no other window by name.

#include <functional>
#include <string>

#include "datafiles/Records.h"

namespace vorn {

struct PriceDataLinks {
    // The main window's top menus: greyed while the code selection is open,
    // brought back when the windows close.
    std::function<void()> lockMenus;
    std::function<void()> restoreMenus;
    // Brings the main window to the front.
    std::function<void()> bringMainToFront;
    // The print margins of lists ("Pa&ge Setup"), shown modally.
    std::function<void()> pageSetup;
    // The shared grid zoom dialog, shown modally; it leaves the choice in Zoom.
    std::function<void()> chooseZoom;
    // Shows the code selection (again, after the grid closed unsaved; the grid
    // calls it once pending events have run).
    std::function<void()> showCodeSelection;
    // Shows the price data grid of a price file, headed by the security's name.
    std::function<void(const std::string& dataFile, const std::string& name)> showGrid;
    // Adds a security to the list open in the chart list editor (its name
    // record and record number).
    std::function<void(const NameRecord& rec, int recNo)> addToChartList;
};

}  // namespace vorn
