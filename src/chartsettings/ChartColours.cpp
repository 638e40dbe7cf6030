/*
 * Builds a look for each of the 35 items from the shared colour table ctx_.shell.ChartColours,
 * using the roles in ColourItems. PickColour must come before ApplyPickedColour, which writes the
 * colour to the item's look and to the table at once. So Cancel only skips writing the colour
 * file, and the table keeps the change. Save, UseScheme and Cancel all close the dialog and then
 * redraw through ShowChartAgain.
 */
#include "chartsettings/ChartColours.h"

#include <algorithm>

#include "chartsettings/SettingsEntry.h"
#include "common/ChartWindow.h"
#include "common/Context.h"
#include "settings/Colours.h"

namespace vorn {

namespace {
constexpr int kBackground = 17;
constexpr int kScalesItem = 2;
}  // namespace

const std::array<ColourItem, kColourItems>& ColourItems() {
    // The first number is the role whose colour the item's text shows, and the second is the table
    // entry a click sets. Background shows the scales colour but sets entry 17, and the last two
    // spare items, with -1, set nothing.
    static const std::array<ColourItem, kColourItems> items = {{
        {"Background", 27, 17},
        {"Chart title", 26, 26},
        {"Scales / text", 27, 27},
        {"Border", 16, 16},
        {"Chart lines", 18, 18},
        {"C'stick / P+F Dn", 28, 28},
        {"Average 1", 19, 19},
        {"Average 2", 20, 20},
        {"Average 3", 21, 21},
        {"Volume bars", 22, 22},
        {"Trendlines", 23, 23},
        {"Adjustments", 24, 24},
        {"Moving grid", 25, 25},
        {"Fixed grid lines", 35, 35},
        {"Reversal", 29, 29},
        {"Key reversal", 30, 30},
        {"Hook reversal", 31, 31},
        {"Open-close rev", 32, 32},
        {"Pivot point", 33, 33},
        {"Oscillator Line 1", 45, 45},
        {"Oscillator Line 2", 46, 46},
        {"Oscillator Line 3", 47, 47},
        {"Oscillator Line 4", 48, 48},
        {"Osc/Indicator UP", 38, 38},
        {"Osc/Indicator DOWN", 40, 40},
        {"Bands", 41, 41},
        {"MACD", 36, 36},
        {"Volatility 1", 37, 37},
        {"Volatility 2", 39, 39},
        {"MMA (Short)", 43, 43},
        {"MMA (Long)", 44, 44},
        {"unused", 42, 42},
        {"unused", 42, -1},
        {"unused", 42, -1},
        {"End of year marker", 34, 34},
    }};
    return items;
}

ChartColoursDialog::ChartColoursDialog(Context& ctx) : ctx_(ctx) {}

void ChartColoursDialog::Changed() const {
    if (onChanged) onChanged();
}

void ChartColoursDialog::Open() {
    ctx_.shell.HelpContext = std::to_string(kHelpTopic);
    ColourPicked = false;
    const auto& table = ctx_.shell.ChartColours;
    // Every item shows on the background colour, in the colour of its shows role.
    for (int i = 0; i < kColourItems; ++i)
        items[i] = {table[kBackground], table[ColourItems()[i].shows]};
    Changed();
}

void ChartColoursDialog::PickColour(int swatch) {
    PickedColour = BasePalette()[swatch];
    // The flag stays set, so one pick can be applied to several items in turn.
    ColourPicked = true;
}

void ChartColoursDialog::ApplyPickedColour(int item) {
    if (!ColourPicked) return;
    auto& table = ctx_.shell.ChartColours;
    // The background item repaints every item's back and takes the scales item's text colour for
    // its own text. It returns before the same-as-background warning.
    if (item == 0) {
        for (auto& look : items) look.back = PickedColour;
        items[0].fore = items[kScalesItem].fore;
        table[kBackground] = PickedColour;
        Changed();
        return;
    }
    items[item].fore = PickedColour;
    if (const int entry = ColourItems()[item].sets; entry >= 0) table[entry] = PickedColour;
    Changed();
    // The warning comes after onChanged has run, so the item already shows its new colour.
    if (PickedColour == table[kBackground]) CheckBackColour();
}

void ChartColoursDialog::CheckBackColour() {
    ctx_.messages().MsgBox("Colour selected is same as Background colour\n- it will not be seen.",
                           mb::OKOnly, std::string("Colour"));
}

void ChartColoursDialog::Save() {
    SaveColours(ctx_);
    if (close) close();
    ShowChartAgain();
}

void ChartColoursDialog::UseScheme(int scheme) {
    static const char* const kSchemes[] = {"Black", "White", "Blue"};
    // The dialog closes before the scheme is set and the question is asked. Scheme 0, 1 or 2 picks
    // Black, White or Blue, and must lie in that range.
    if (close) close();
    SetColourScheme(ctx_, kSchemes[scheme]);
    if (ctx_.messages().MsgBox("SAVE DEFAULT COLOURS", mb::YesNo, std::string("Colours")) ==
        mb::Yes)
        SaveColours(ctx_);
    ShowChartAgain();
}

void ChartColoursDialog::Cancel() {
    if (close) close();
    ShowChartAgain();
}

// The chart window steps back one place and on to the next: the same chart,
// drawn in the new colours.
void ChartColoursDialog::ShowChartAgain() {
    if (letEventsRun) letEventsRun();
    auto& cw = ctx_.chartwin;
    cw.ListPos = static_cast<std::int16_t>(std::max(0, cw.ListPos - 1));
    if (cw.Window) cw.Window->ShowNext();
}

void ChartColoursDialog::OnClosed() {
    ctx_.shell.HelpContext = kChartWindowHelp;
}

}  // namespace vorn
