#pragma once
// The chart colour table: 51 colour values, entries 0 to 15 the base
// palette, entries 16 to 48 one fixed role each (the colour dialog's items),
// 49 and 50 unused. Every chart, panel and chart tool draws with it, so that
// a colour chosen once applies everywhere.

#include <array>
#include <cstddef>

#include "platform/Picture.h"

namespace vorn {

inline constexpr std::size_t kColourTableSize = 51;

// The base palette, entries 0 to 15, by the colour a scheme gives them.
enum class PaletteColour : int {
    Black = 0,
    DarkBlue = 1,
    DarkGreen = 2,
    DarkCyan = 3,
    DarkRed = 4,
    DarkMagenta = 5,
    DarkYellow = 6,
    LightGrey = 7,
    Grey = 8,
    Blue = 9,
    Green = 10,
    Cyan = 11,
    Red = 12,
    Magenta = 13,
    Yellow = 14,
    White = 15,
};

// The role of each entry from 16 on; the value is the entry's position in
// the table and in the colour files.
enum class ColourRole : int {
    Border = 16,      // frames, borders, ticks and reference lines
    Background = 17,  // the chart and panel background
    ChartLines = 18,  // price bars, candles and lines
    // The dialog's "Average 1" to "Average 3": the ten-bar average points,
    // the chart's first average (also the swing legs and the Fibonacci lines)
    // and its second average (also the first chart of a superimposed pair).
    Average1 = 19,
    Average2 = 20,
    Average3 = 21,
    VolumeBars = 22,  // also the second chart of a superimposed pair
    TrendLines = 23,
    Adjustments = 24,  // adjustment markers and dotted volume levels
    MovingGrid = 25,   // also the zoom box
    ChartTitle = 26,   // also the text notes
    ScalesText = 27,   // scales, labels and texts
    DownCandles = 28,  // falling candles, outside days, point-and-figure falls
    Reversal = 29,
    KeyReversal = 30,
    HookReversal = 31,
    OpenCloseReversal = 32,
    PivotPoint = 33,
    EndOfYear = 34,  // the end-of-year marker of the date axis
    FixedGrid = 35,
    Macd = 36,         // the MACD histogram
    Volatility1 = 37,  // the volatility histogram
    OscUp = 38,        // rising, or the upper part of an oscillator
    Volatility2 = 39,  // the volatility average
    OscDown = 40,      // falling, or the lower part
    Bands = 41,
    Spare = 42,     // no fixed role ("unused" in the colour dialog)
    MmaShort = 43,  // the short group of multiple moving averages
    MmaLong = 44,   // the long group
    OscLine1 = 45,
    OscLine2 = 46,
    OscLine3 = 47,
    OscLine4 = 48,
};

// The position of a role's entry.
constexpr int ColourEntry(ColourRole role) {
    return static_cast<int>(role);
}

struct ColourTable {
    std::array<Colour, kColourTableSize> entries{};

    // The colour of a role.
    Colour& operator[](ColourRole role) { return entries[static_cast<std::size_t>(role)]; }
    const Colour& operator[](ColourRole role) const {
        return entries[static_cast<std::size_t>(role)];
    }
    // A base-palette colour.
    Colour& operator[](PaletteColour colour) { return entries[static_cast<std::size_t>(colour)]; }
    const Colour& operator[](PaletteColour colour) const {
        return entries[static_cast<std::size_t>(colour)];
    }
    // An entry by position, in the order the colour files keep them.
    Colour& operator[](std::size_t position) { return entries[position]; }
    const Colour& operator[](std::size_t position) const { return entries[position]; }

    static constexpr std::size_t size() { return kColourTableSize; }

    bool operator==(const ColourTable&) const = default;
};

}  // namespace vorn
