#pragma once
// What the chart settings dialogs share: how they read the numbers typed
// into their boxes, and how a dialog's handler says that the dialog closes
// and whether the chart is to be drawn again.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vorn {

// The leading number of a box's text (blanks ignored, 0 when the text does
// not begin with one); none when that number lies beyond the double range.
std::optional<double> LeadingNumber(std::string_view text);
// The number the whole text is (blanks around it allowed); none when the
// text is not a number or lies beyond the double range.
std::optional<double> WholeTextNumber(std::string_view text);
// A number as a 16-bit whole number (halves to even); none beyond 16 bits.
std::optional<std::int16_t> WholeNumber16(double v);
// The leading number of a text as a 16-bit whole number, halves to even
// ("12abc" 12, "2.5" 2, "" 0); none when it does not fit ("9e99").
std::optional<std::int16_t> LeadingWholeNumber(std::string_view text);
// A number held as a single; none beyond the single range.
std::optional<float> SingleOf(double v);

// A number written back into a box or stored as a setting: plain decimal
// text without a leading blank (".5", "12", "-3").
std::string NumberText(double v);
// A flag as the settings file stores it: "True" or "False".
inline const char* FlagText(bool on) {
    return on ? "True" : "False";
}

// How a dialog's handler left it: closed or still open, and whether the
// chart window is to draw its chart again now.
struct DialogExit {
    bool Closed = false;
    bool Redraw = false;
    void Close(bool redraw) {
        Closed = true;
        Redraw = redraw;
    }
};

// The help topic of the chart window, restored when its dialogs close.
inline const char* const kChartWindowHelp = "410";

}  // namespace vorn
