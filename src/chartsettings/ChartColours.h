#pragma once
// The chart colours dialog ("Change Chart Colours"): a palette of the sixteen
// base colours and the thirty-five colour items of the chart. A palette
// colour clicked, then items, gives those items that colour in the colour
// table at once. "Save Colours" keeps the table in the colour file, the three
// scheme buttons replace it, and every way out by a button shows the chart
// again in the new colours.

#include <array>
#include <functional>
#include <optional>

#include "platform/Picture.h"
#include "settings/ColourTable.h"

namespace vorn {

struct Context;

// A colour item: its caption, the colour its text shows and the colour a
// click sets (none for the spare items).
struct ColourItem {
    const char* caption;
    ColourRole shows;
    std::optional<ColourRole> sets;
};
inline constexpr int kColourItems = 35;
const std::array<ColourItem, kColourItems>& ColourItems();

class ChartColoursDialog {
public:
    static constexpr int kHelpTopic = 460;

    explicit ChartColoursDialog(Context& ctx);

    // How each item is shown: on the chart background, in its entry's colour.
    struct ItemLook {
        Colour back = 0, fore = 0;
    };
    std::array<ItemLook, kColourItems> items{};
    Colour PickedColour = 0;
    bool ColourPicked = false;

    // Runs after the items' colours changed.
    std::function<void()> onChanged;
    // Closes the window.
    std::function<void()> close;
    // Lets pending window events run (the closed dialog leaves the screen).
    std::function<void()> letEventsRun;

    void Open();
    void PickColour(int swatch);       // a palette colour
    void ApplyPickedColour(int item);  // a colour item
    void Save();                       // "Save Colours"
    void UseScheme(int scheme);        // "Default BLACK", "Default WHITE", "Default BLUE"
    void Cancel();                     // "Exit without Saving"
    void OnClosed();

private:
    void CheckBackColour();
    void ShowChartAgain();
    void Changed() const;

    Context& ctx_;
};

}  // namespace vorn
